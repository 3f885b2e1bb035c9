#!/usr/bin/env bash
# Installs the build tree into a staging folder, as `cmake --install` does
# for a user, and checks what lands there: both programs, the desktop entry,
# the icon at every size and as SVG, the AppStream metainfo, the manual
# pages (rendered by man, every option of each program's --help in its page)
# and the licence.
# usage: check_install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0
fail() { echo "FALLO: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$stage" >/dev/null
share=$stage/share

for program in tremolas tremolas-render; do
  [ -x "$stage/bin/$program" ] || fail "falta bin/$program"
done
desktop=$share/applications/tremolas.desktop
metainfo=$(ls "$share"/metainfo/*.metainfo.xml 2>/dev/null | head -1)
[ -f "$desktop" ] || fail "falta la entrada de escritorio"
[ -n "$metainfo" ] || fail "falta el fichero metainfo"
[ -f "$share/icons/hicolor/scalable/apps/tremolas.svg" ] || fail "falta el icono SVG"

# The icon at each size, drawn for that size: a picture scaled up from a
# small one by repeating pixels would keep its few colours.
for side in 16 24 32 48 64 128 256 512; do
  png=$share/icons/hicolor/${side}x${side}/apps/tremolas.png
  if [ ! -f "$png" ]; then
    fail "falta el icono de $side"
    continue
  fi
  pngcheck -q "$png" >/dev/null || fail "icono de $side: PNG no válido"
  size=$(identify -format '%wx%h' "$png")
  [ "$size" = "${side}x${side}" ] || fail "icono de $side mide $size"
  colours=$(identify -format '%k' "$png")
  [ "$colours" -ge 16 ] || fail "icono de $side: solo $colours colores, no está dibujado a su tamaño"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate rechaza la entrada"
appstreamcli validate --no-net "$metainfo" >/dev/null || {
  appstreamcli validate --no-net "$metainfo" >&2 || true
  fail "appstreamcli rechaza el metainfo"
}
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "el metainfo no nombra la licencia"
grep -q "<release version=\"$version\"" "$metainfo" || fail "el metainfo no tiene la versión $version"
grep -q '<screenshot' "$metainfo" || fail "el metainfo no tiene captura"
# The description in English, and its Spanish translation.
flat=$(tr -s ' \n' ' ' <"$metainfo")
for format in PDF TikZ; do
  grep -qE "<p> [^<]*$format" <<<"$flat" || fail "la descripción del metainfo no nombra $format"
  grep -qE "<p xml:lang=\"es\"> [^<]*$format" <<<"$flat" || fail "la traducción del metainfo no nombra $format"
done
grep -q "^Icon=tremolas$" "$desktop" || fail "la entrada no usa el icono tremolas"
grep -q "^Exec=tremolas$" "$desktop" || fail "la entrada no abre tremolas"
grep -q "GPL-3" "$share/doc/tremolas/copyright" || fail "el copyright no nombra la GPL-3"

for program in tremolas tremolas-render; do
  page=$share/man/man1/$program.1.gz
  if [ ! -f "$page" ]; then
    fail "falta la página de manual $program(1)"
    continue
  fi
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $program(1) avisa: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -b)
  for section in NOMBRE SINOPSIS DESCRIPCIÓN OPCIONES "ESTADO DE SALIDA" EJEMPLOS; do
    grep -q "^$section" <<<"$text" || fail "$program(1) no tiene la sección $section"
  done
  # Every option the program lists in its help, in the page.
  options=$("$stage/bin/$program" --help | grep -oE '^ +-[-a-zA-Z]+(, --[-a-z]+)?' | tr -d ' ' | tr ',' '\n')
  [ -n "$options" ] || fail "$program --help no da opciones"
  for option in $options; do
    grep -qE -- "(^|[^-a-z])$option([^-a-z]|$)" <<<"$text" || fail "$program(1) no explica $option"
  done
  # Every exit code the help names, in the page's section.
  exits=$(sed -n '/^ESTADO DE SALIDA/,/^[A-Z]/p' <<<"$text")
  for code in $("$stage/bin/$program" --help | grep -oE '(con|[,y]) [0-9]+' | grep -oE '[0-9]+'); do
    grep -qE "^ +$code( |$)" <<<"$exits" || fail "$program(1) no explica el código de salida $code"
  done
done
# The mesh counts the page lists are those the program takes.
counts=$("$stage/bin/tremolas-render" --mesh 7 2>&1 | sed -n 's/^tremolas-render: --mesh espera \(.*\) y no «7»$/\1/p' || true)
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$share/man/man1/tremolas-render.1.gz" 2>/dev/null | col -b | tr -s ' \n' ' ')
[ -n "$counts" ] && grep -qF -- "$counts" <<<"$page" || fail "tremolas-render(1) no da las mallas «$counts» de --mesh"
"$stage/bin/tremolas-render" --version | head -1 | grep -qx "tremolas-render $version" || fail "tremolas-render --version"
"$stage/bin/tremolas-render" -o "$stage/x.pdf" --smooth -o "$stage/x.png" || fail "tremolas-render instalado no escribe PDF"

[ "$failures" -eq 0 ] || { echo "$failures fallos" >&2; exit 1; }
echo "instalación completa en $stage"
