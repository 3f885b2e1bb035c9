#!/usr/bin/env python3
"""How soon the window is idle again after Escape, in each phase of a huge picture, under Xvfb.

Starts Xvfb on a free display (its framebuffer in a memory-mapped file) as
large as asked, starts the window program on it and accepts the first
dialog. Then, for a formula whose picture is long to make, it measures the
picture's whole time once without Escape, and for each moment asked (a part
of that time) gives the new data again, presses Escape at that moment and
takes the time until the program's threads stop using the processor; it
also checks that the window shows the previous picture again, pixel for
pixel. Prints one line a moment, times in ms.

  bench/escape_latency.py build/release/app/tremolas [SIDE] [PARTS]

SIDE is the screen's side in pixels (4096 if not given); PARTS the moments
as parts of the whole time, separated by commas (0.1,0.3,0.5,0.7,0.9,0.97).
Needs Xvfb, libX11, libXtst and xdotool.
"""
import ctypes
import hashlib
import mmap
import os
import shutil
import subprocess
import sys
import tempfile
import time

program = sys.argv[1]
side = int(sys.argv[2]) if len(sys.argv) > 2 else 4096
parts = [float(p) for p in (sys.argv[3] if len(sys.argv) > 3 else "0.1,0.3,0.5,0.7,0.9,0.97").split(",")]
formula = "sin(1000*x)*sin(1000*y)"

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]

ticks = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):  # user and system time of every thread of the process
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks


def idle_since(pid, quiet=0.3, timeout=600):
    """The moment after which the process used no processor for `quiet` seconds."""
    last_cpu = cpu_seconds(pid)
    last_busy = time.perf_counter()
    start = last_busy
    while time.perf_counter() - last_busy < quiet and time.perf_counter() - start < timeout:
        time.sleep(0.005)
        cpu = cpu_seconds(pid)
        if cpu != last_cpu:
            last_cpu = cpu
            last_busy = time.perf_counter()
    return last_busy


display = next(f":{n}" for n in range(300, 400) if not os.path.exists(f"/tmp/.X{n}-lock"))
folder = tempfile.mkdtemp(prefix="escape-latency-")
server = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{side}x{side}x24", "-fbdir", folder],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
window = None
try:
    time.sleep(2)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    window = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(4)
    d = x11.XOpenDisplay(display.encode())
    frame = open(os.path.join(folder, "Xvfb_screen0"), "rb")
    pixels = mmap.mmap(frame.fileno(), 0, access=mmap.ACCESS_READ)

    def picture():  # the rows of the picture: neither the menu nor the status line, where progress shows
        row = side * 4
        return hashlib.sha256(pixels[100 * row: (side - 100) * row]).hexdigest()

    xtst.XTestFakeMotionEvent(d, -1, side - 1, 0, 0)  # the pointer, drawn into the framebuffer, off the picture

    def settled():  # the picture once two looks a second apart agree
        before = picture()
        while True:
            time.sleep(1)
            now = picture()
            if now == before:
                return now
            before = now

    def key(keysym):
        code = x11.XKeysymToKeycode(d, keysym)
        xtst.XTestFakeKeyEvent(d, code, 1, 0)
        xtst.XTestFakeKeyEvent(d, code, 0, 0)
        x11.XSync(d, 0)

    def new_data():  # "Nuevos datos" with the formula typed over the selected one, then "Dibujar"
        subprocess.run(["xdotool", "key", "ctrl+n"], env=env, check=True)
        time.sleep(1.0)
        subprocess.run(["xdotool", "type", "--delay", "0", formula], env=env, check=True)
        time.sleep(0.3)
        key(0xFF0D)  # Return
        return time.perf_counter()

    key(0xFF0D)  # the first dialog's default surface
    idle_since(window.pid, quiet=1.0)

    started = new_data()
    whole = idle_since(window.pid) - started
    print(f"escape_latency: {side}x{side} {formula} whole_ms={whole * 1000:.0f}", flush=True)
    # Back to the first picture: the default surface again.
    subprocess.run(["xdotool", "key", "ctrl+n"], env=env, check=True)
    time.sleep(1.0)
    subprocess.run(["xdotool", "type", "--delay", "0", "x^2-y^2"], env=env, check=True)
    time.sleep(0.3)
    key(0xFF0D)
    idle_since(window.pid, quiet=1.0)
    shown = settled()

    for part in parts:
        started = new_data()
        time.sleep(max(0.0, started + part * whole - time.perf_counter()))
        pressed = time.perf_counter()
        key(0xFF1B)  # Escape
        idle = idle_since(window.pid)
        time.sleep(2)  # the progress shown in the status line is gone
        same = settled() == shown
        print(f"escape_latency: {side}x{side} part={part:.2f} at_ms={(pressed - started) * 1000:.0f} "
              f"escape_to_idle_ms={max(0.0, idle - pressed) * 1000:.0f} previous_picture_shown={same}", flush=True)
        if not same:  # the picture shown now is the one the next Escape must leave
            shown = settled()
    x11.XCloseDisplay(d)
finally:
    if window:
        window.terminate()
        window.wait()
    server.terminate()
    server.wait()
    shutil.rmtree(folder, ignore_errors=True)
