#!/usr/bin/env python3
"""The time a frame of the window takes under Xvfb, from a pointer move to the screen.

Starts Xvfb on a free display with its framebuffer in a memory-mapped file,
starts the window program on it, accepts the first dialog (Return), holds the
right button and moves the pointer 10 pixels at a time; each time it takes
the moment the X server got the move and the moment the framebuffer first
changed. Prints the median, the 90th percentile and the worst, in ms.

  bench/frame_latency.py build/release/app/tremolas [WIDTHxHEIGHT] [MOVES]

Needs Xvfb, libX11 and libXtst (with xvfb and xdotool's packages).
"""
import ctypes
import mmap
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

program = sys.argv[1]
width, height = (int(v) for v in (sys.argv[2] if len(sys.argv) > 2 else "1920x1080").split("x"))
moves = int(sys.argv[3]) if len(sys.argv) > 3 else 40

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = next(f":{n}" for n in range(200, 300) if not os.path.exists(f"/tmp/.X{n}-lock"))
folder = tempfile.mkdtemp(prefix="frame-latency-")
server = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{width}x{height}x24", "-fbdir", folder],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
window = None
try:
    time.sleep(1.5)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    window = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(4)
    d = x11.XOpenDisplay(display.encode())
    frame = open(os.path.join(folder, "Xvfb_screen0"), "rb")
    pixels = mmap.mmap(frame.fileno(), 0, access=mmap.ACCESS_READ)

    def sample():  # a sparse sample of the framebuffer, enough to see the picture turn
        return hash(pixels[len(pixels) // 8: len(pixels) - len(pixels) // 8: 4093])

    returnKey = x11.XKeysymToKeycode(d, 0xFF0D)
    xtst.XTestFakeKeyEvent(d, returnKey, 1, 0)
    xtst.XTestFakeKeyEvent(d, returnKey, 0, 0)
    x11.XSync(d, 0)
    time.sleep(2)
    x, y = width // 3, height // 2
    xtst.XTestFakeMotionEvent(d, -1, x, y, 0)
    xtst.XTestFakeButtonEvent(d, 3, 1, 0)
    x11.XSync(d, 0)
    time.sleep(0.3)
    times = []
    for k in range(moves):
        before = sample()
        start = time.perf_counter()
        xtst.XTestFakeMotionEvent(d, -1, x + 10 * (k + 1), y, 0)
        x11.XFlush(d)
        while sample() == before and time.perf_counter() - start < 2:
            pass
        times.append((time.perf_counter() - start) * 1000)
        time.sleep(0.15)  # the frame is finished before the next move
    xtst.XTestFakeButtonEvent(d, 3, 0, 0)
    x11.XSync(d, 0)
    x11.XCloseDisplay(d)
    times.sort()
    print("frame_latency: %dx%d moves=%d median_ms=%.2f p90_ms=%.2f worst_ms=%.2f"
          % (width, height, len(times), statistics.median(times), times[int(len(times) * 0.9)], times[-1]))
finally:
    if window:
        window.terminate()
        window.wait()
    server.terminate()
    server.wait()
    shutil.rmtree(folder, ignore_errors=True)
