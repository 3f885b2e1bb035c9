#!/usr/bin/env bash
# Draws the ten formulas of bench/bench_formulas.h as PNG, SVG and metafile at
# 640x452 and 1920x1080 with tremolas-render and prints each file's sha256,
# then one line with the sha256 of all of them, so that two builds can be
# compared picture for picture.
#   bench/picture_hashes.sh [build folder]     (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
render="${1:-build/release}/app/tremolas-render"
[[ -x "$render" ]] || { echo "picture_hashes: no hay $render" >&2; exit 2; }

# The formulas' texts, from the benchmarks' own table.
mapfile -t formulas < <(grep -oP '^\s*\{"\K[^"]+(?=",)' bench/bench_formulas.h)
[[ ${#formulas[@]} -eq 10 ]] || { echo "picture_hashes: bench/bench_formulas.h no tiene diez fórmulas" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for size in 640x452 1920x1080; do
  for i in "${!formulas[@]}"; do
    base="$out/f$i-$size"
    "$render" --formula "${formulas[$i]}" --size "$size" -o "$base.png" -o "$base.svg" -o "$base.wmf"
  done
done
(cd "$out" && sha256sum -- *.png *.svg *.wmf) | tee "$out/list"
echo "all: $(sha256sum < "$out/list" | cut -d' ' -f1)"
