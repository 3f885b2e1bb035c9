#!/usr/bin/env bash
# Traces every curve tool at a table of points on the ten formulas of
# bench/bench_formulas.h, over a few domains, with tremolas-render, and prints
# the sha256 of each run's traced points (--curves) and picture (PNG), then
# one line with the sha256 of all of them, so that two builds can be compared
# curve for curve, bit for bit.
#   bench/curve_hashes.sh [build folder]     (default build/release)
# TREMOLAS_JOBS sets how many runs go at once (default 5); CURVE_HASHES_OUT
# names a folder that keeps the outputs to compare them file by file.
set -euo pipefail
cd "$(dirname "$0")/.."
render="$(realpath "${1:-build/release}")/app/tremolas-render"
[[ -x "$render" ]] || { echo "curve_hashes: no hay $render" >&2; exit 2; }

mapfile -t formulas < <(grep -oP '^\s*\{"\K[^"]+(?=",)' bench/bench_formulas.h)
[[ ${#formulas[@]} -eq 10 ]] || { echo "curve_hashes: bench/bench_formulas.h no tiene diez fórmulas" >&2; exit 2; }

# Domains as "centre sides": the usual square, an off-centre oblong one, two
# wide ones (on the widest some geodesics reach their length limit), one so
# small that no geodesic step meets its tolerance, and one where no step of
# either tracer does.
domains=("0,0 2,2" "0.5,-0.3 3,1.5" "0,0 12,12" "0,0 30,30" "0,0 0.0003,0.0003" "0,0 0.0001,0.0001")
# Points as fractions of the half sides, from the centre.
points=("0.3 0.2" "-0.7 0.5" "0.8 -0.6" "-0.2 -0.9" "0.05 0.02" "0 0" "0.95 0.4" "-0.45 -0.35")
drags=("30,-10" "-5,25" "1,0")

if [[ -n ${CURVE_HASHES_OUT:-} ]]; then
  out=$CURVE_HASHES_OUT
  mkdir -p "$out"
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi

# One run: all the points of the table with one tool, on one formula and domain.
runs="$out/runs"
for f in "${!formulas[@]}"; do
  for d in "${!domains[@]}"; do
    read -r centre sides <<<"${domains[$d]}"
    IFS=, read -r cx cy <<<"$centre"
    IFS=, read -r sx sy <<<"$sides"
    ps=()
    for p in "${points[@]}"; do
      read -r fx fy <<<"$p"
      # awk writes its numbers in the locale's way: with a point in C's.
      ps+=("$(LC_ALL=C awk -v c="$cx" -v s="$sx" -v f="$fx" 'BEGIN { printf "%.10g", c + f * s / 2 }'),$(LC_ALL=C awk -v c="$cy" -v s="$sy" -v f="$fy" 'BEGIN { printf "%.10g", c + f * s / 2 }')")
    done
    for tool in asymptotic curvature-lines coordinate-lines geodesic; do
      args=()
      for p in "${ps[@]}"; do
        if [[ $tool == geodesic ]]; then
          for g in "${drags[@]}"; do args+=("--geodesic" "$p,$g"); done
        else
          args+=("--$tool" "$p")
        fi
      done
      printf '%s\0' "f$f-d$d-$tool" "${formulas[$f]}" "$centre" "$sides" "${args[@]}" >"$runs.f$f-d$d-$tool"
    done
  done
done

run_one() {
  local render=$1 out=$2 run=$3
  local -a a
  mapfile -d '' -t a <"$run"
  local name=${a[0]}
  "$render" --formula "${a[1]}" --centre "${a[2]}" --sides "${a[3]}" --size 640x452 "${a[@]:4}" \
    --curves "$out/$name.json" -o "$out/$name.png" >"$out/$name.txt" 2>&1 && echo 0 >>"$out/$name.txt" ||
    echo "$?" >>"$out/$name.txt"
}
export -f run_one
ls "$out"/runs.* | xargs -P "${TREMOLAS_JOBS:-5}" -I{} bash -c 'run_one "$0" "$1" "$2"' "$render" "$out" {}
(cd "$out" && sha256sum -- *.json *.png *.txt) | tee "$out/list"
echo "all: $(sha256sum <"$out/list" | cut -d' ' -f1)"
