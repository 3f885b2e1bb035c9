#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it: its files
# (dpkg-deb -c), its fields and dependencies, lintian with nothing to say
# (-I -E --pedantic), its programs and modules stripped, and the program run
# from the package's files unpacked into a temporary root.
# usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FALLO: $*" >&2; failures=$((failures + 1)); }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  echo "FALLO: cpack -G DEB" >&2
  exit 1
}
deb=$(ls "$work"/out/tremolas_"$version"_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FALLO: cpack no dejó tremolas_${version}_*.deb" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/tremolas ./usr/bin/tremolas-render ./usr/share/applications/tremolas.desktop \
            ./usr/share/icons/hicolor/scalable/apps/tremolas.svg ./usr/share/icons/hicolor/16x16/apps/tremolas.png \
            ./usr/share/icons/hicolor/512x512/apps/tremolas.png ./usr/share/man/man1/tremolas.1.gz \
            ./usr/share/man/man1/tremolas-render.1.gz ./usr/share/doc/tremolas/copyright \
            ./usr/share/doc/tremolas/changelog.gz; do
  grep -qx -- "$path" <<<"$contents" || fail "el paquete no contiene $path"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "el paquete no contiene el metainfo"

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for package in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libpng16-16 qt6-qpa-plugins; do
  grep -qxF "$package" <<<"$names" || fail "el paquete no depende de $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "versión del paquete"
[ "$(dpkg-deb -f "$deb" Section)" = math ] || fail "la sección del paquete no es math"
description=$(dpkg-deb -f "$deb" Description)
for format in PDF TikZ; do
  grep -q "$format" <<<"$description" || fail "la descripción del paquete no nombra $format"
done

# Every tag, down to the informational and pedantic ones; lintian's own
# notes (such as running as root) go to stderr.
lintian -I -E --pedantic --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>/dev/null || true
if [ -s "$work/lintian.log" ]; then
  cat "$work/lintian.log" >&2
  fail "lintian tiene algo que decir"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
for binary in "$root"/usr/bin/* "$root"/usr/lib/*/tremolas/*.so; do
  file -b "$binary" | grep -q ', stripped' || fail "${binary#"$root"} no está despojado"
  ! readelf -S "$binary" | grep -q ' \.comment ' || fail "${binary#"$root"} conserva .comment"
done
grep -q '^License: public-domain' "$root/usr/share/doc/tremolas/copyright" ||
  fail "el copyright no nombra los glifos de dominio público"
"$root/usr/bin/tremolas-render" --version | head -1 | grep -qx "tremolas-render $version" || fail "tremolas-render --version del paquete"
"$root/usr/bin/tremolas-render" --formula 'x^2-y^2' -o "$work/silla.png" || fail "tremolas-render del paquete no dibuja"
pngcheck -q "$work/silla.png" >/dev/null || fail "tremolas-render del paquete no escribe un PNG válido"
# The PDF writer is a module the program finds where the package puts it.
"$root/usr/bin/tremolas-render" -o "$work/silla.pdf" || fail "tremolas-render del paquete no escribe PDF"
if grep -q 'maintscript-calls-ldconfig' "$work/lintian.log"; then
  fail "el paquete llama a ldconfig: un módulo está donde ldconfig busca"
fi

[ "$failures" -eq 0 ] || { echo "$failures fallos" >&2; exit 1; }
echo "paquete $deb comprobado"
