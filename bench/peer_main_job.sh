#!/usr/bin/env bash
# Times tremolas-render's main job against the hidden-line surface picture of
# gnuplot, the program a user would try instead: the ten formulas of
# bench_formulas.h over the program's own rectangle, [-0.75, 0.75]² (centre
# 0, sides 1.5), gnuplot with 40 × 40 samples, both writing a PNG (gnuplot
# through pngcairo) and an SVG of the same size.
# Whole processes, timed side by side with hyperfine; prints the median
# times and their ratio (ours / gnuplot's) per picture, and the geometric
# mean of the ratios per size and format.
#
#   bench/peer_main_job.sh [path/to/tremolas-render]
#   RUNS=10 SIZES="640x480 3840x2160" FORMATS=png bench/peer_main_job.sh
set -euo pipefail
# The shell's printf reads and writes its numbers in the locale: keep the point.
export LC_ALL=C

render=${1:-build/release/app/tremolas-render}
runs=${RUNS:-7}
sizes=(${SIZES:-640x480 1920x1080 3840x2160})
formats=(${FORMATS:-png svg})
[ -x "$render" ] || { echo "peer_main_job: no está «$render»; compile primero" >&2; exit 1; }
render=$(realpath "$render")

for tool in gnuplot hyperfine jq; do
  command -v "$tool" >/dev/null && continue
  package=$tool
  [ "$tool" = gnuplot ] && package=gnuplot-nox
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "$package"
done

# The ten formulas of the benchmarks, from their one table.
mapfile -t formulas < <(grep -o '^ *{"[^"]*",' "$(dirname "$0")/bench_formulas.h" | sed 's/^ *{"\(.*\)",$/\1/')
[ ${#formulas[@]} -eq 10 ] || { echo "peer_main_job: no encuentro las diez fórmulas" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The formula in gnuplot's words: ** for ^, log for ln, and an exponent
# followed by "*number" taken whole, as tremolas folds numbers next to each
# other into one (abs(x)^0.5*0.1 is abs(x)^0.05), so both draw one surface.
gnuplot_formula() {
  sed -e 's/\^\([0-9.]\+\)\*\([0-9.]\+\)/**(\1*\2)/g' -e 's/\^/**/g' -e 's/\bln(/log(/g' <<<"$1"
}

# The median time in seconds of the one command timed into the given file.
median() { jq '.results[0].median' "$1"; }

printf '%-28s %-10s %-4s %12s %12s %8s\n' formula size fmt tremolas_ms gnuplot_ms ratio
declare -A ratioLogSum ratioCount
for size in "${sizes[@]}"; do
  width=${size%x*}
  height=${size#*x}
  for format in "${formats[@]}"; do
    terminal="pngcairo size $width,$height"
    [ "$format" = svg ] && terminal="svg size $width,$height"
    for i in "${!formulas[@]}"; do
      formula=${formulas[$i]}
      script="$work/plot$i.gp"
      cat >"$script" <<GP
set terminal $terminal
set output '$work/peer.$format'
set hidden3d
set isosamples 40,40
set samples 40,40
unset key
splot [-0.75:0.75][-0.75:0.75] $(gnuplot_formula "$formula") with lines
GP
      hyperfine -N -w 2 -r "$runs" --export-json "$work/ours.json" \
        "$render --formula '$formula' --size $size -o $work/ours.$format" >/dev/null
      hyperfine -N -w 2 -r "$runs" --export-json "$work/peer.json" "gnuplot $script" >/dev/null
      ours=$(median "$work/ours.json")
      peer=$(median "$work/peer.json")
      ratio=$(jq -n "$ours / $peer")
      printf '%-28s %-10s %-4s %12.2f %12.2f %8.3f\n' "$formula" "$size" "$format" \
        "$(jq -n "$ours * 1000")" "$(jq -n "$peer * 1000")" "$ratio"
      key="$size $format"
      ratioLogSum[$key]=$(jq -n "${ratioLogSum[$key]:-0} + ($ratio | log)")
      ratioCount[$key]=$(( ${ratioCount[$key]:-0} + 1 ))
    done
  done
done
echo "ratios (geometric mean over the formulas, ours / gnuplot's):"
for size in "${sizes[@]}"; do
  for format in "${formats[@]}"; do
    key="$size $format"
    printf '  %-10s %-4s %.3f\n' "$size" "$format" "$(jq -n "${ratioLogSum[$key]} / ${ratioCount[$key]} | exp")"
  done
done
