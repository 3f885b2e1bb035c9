#!/usr/bin/env bash
# The main job against the floor of a whole process: tremolas-render drawing
# x^2-y^2 to an SVG at 1920x1080, and the same program asked only for its
# version, each run RUNS times (40) under `perf stat`. Prints on one line the
# CPU time of each (task-clock, the mean over the runs, in ms), their ratio,
# the job's wall time (which also waits for the disk to make the file
# durable) and the machine's load, which these figures depend on.
#
#   bench/floor_ratio.sh [build folder]     (default build/release)
#   RUNS=100 OUT=/some/folder bench/floor_ratio.sh
set -euo pipefail
# The shell's printf reads and writes its numbers in the locale: keep the point.
export LC_ALL=C
cd "$(dirname "$0")/.."
render="${1:-build/release}/app/tremolas-render"
runs=${RUNS:-40}
[[ -x "$render" ]] || { echo "floor_ratio: no hay $render" >&2; exit 2; }
command -v perf >/dev/null || { echo "floor_ratio: hace falta perf (linux-perf)" >&2; exit 2; }

# The file is written where a user's would be: on a disk, not in memory.
out=$(mktemp -d "${OUT:-${TMPDIR:-/tmp}}/floor_ratio.XXXXXX")
trap 'rm -rf "$out"' EXIT

# perf stat's CSV lines: the task-clock in ms, and the wall time in seconds.
measure() {
  perf stat -x, -r "$runs" -e task-clock "$@" 2>&1 >/dev/null | awk -F, '
    $3 == "task-clock" { cpu = $1 }
    END { printf "%s\n", cpu }'
}
wall() {
  perf stat -r "$runs" "$@" 2>&1 >/dev/null | awk '/seconds time elapsed/ { printf "%.3f\n", $1 * 1000 }'
}

load=$(cut -d' ' -f1 /proc/loadavg)
version=$(measure "$render" --version)
job=(--formula 'x^2-y^2' --size 1920x1080 -o "$out/out.svg")
svg=$(measure "$render" "${job[@]}")
svgWall=$(wall "$render" "${job[@]}")
printf 'floor: version_cpu_ms=%.3f svg_cpu_ms=%.3f ratio=%.3f svg_wall_ms=%s runs=%d load=%s\n' \
  "$version" "$svg" "$(awk -v a="$svg" -v b="$version" 'BEGIN { print a / b }')" "$svgWall" "$runs" "$load"
