#!/usr/bin/env bash
# Runs bench/picture_hashes.sh or bench/curve_hashes.sh and compares each
# file's sha256 with the values recorded in bench/NAME.sha256, naming the
# files that changed. When a change of the pictures or curves is intended,
# record the new values in the same commit as the change with --record.
#   bench/check_hashes.sh picture_hashes|curve_hashes [build folder] [--record]
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?uso: bench/check_hashes.sh picture_hashes|curve_hashes [carpeta de compilación] [--record]}
build=${2:-build/release}
[[ $name == picture_hashes || $name == curve_hashes ]] || { echo "check_hashes: no conozco «$name»" >&2; exit 2; }
recorded="bench/$name.sha256"

# The per-file lines only: the last line is the sum of all of them.
current=$(bench/"$name".sh "$build" | grep -v '^all: ')
if [[ ${3:-} == --record ]]; then
  printf '%s\n' "$current" >"$recorded"
  echo "$name: valores grabados en $recorded"
  exit 0
fi
[[ -f $recorded ]] || { echo "$name: falta $recorded" >&2; exit 2; }

if diff -q <(printf '%s\n' "$current") "$recorded" >/dev/null; then
  echo "$name: $(wc -l <"$recorded") archivos como los grabados"
  exit 0
fi
echo "$name: estos archivos no son como los grabados en $recorded:" >&2
diff <(printf '%s\n' "$current") "$recorded" | sed -n 's/^[<>] [0-9a-f]*  /  /p' | sort -u >&2 || true
cat >&2 <<EOF
Si el cambio de los dibujos es intencionado, grabe los valores nuevos y
súbalos en el mismo commit que el cambio:
  bench/check_hashes.sh $name $build --record
EOF
exit 1
