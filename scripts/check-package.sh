#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from a build (the default one unless a preset is named), checks them
# with lintian (any error or warning fails), unpacks them into a temporary root, checks the
# desktop entry, AppStream file, icons and dependencies, and plays the installed program once:
# started on the offscreen platform from an empty directory with HOME and the XDG folders in a
# temporary place, its table must open, closing it (SIGTERM closes the table as the player
# would) must write the settings file into the player's config folder, and nothing may be
# written next to the installed data.
#   scripts/check-package.sh [preset]   the build to package, default by default
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
build="$root/build/$preset"
tmp=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "check-package: $*" >&2
  exit 1
}

cmake --preset "$preset" -S "$root" >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB -B "$tmp/package" >/dev/null)
deb=$(ls "$tmp"/package/jackvale_*.deb)
data_deb=$(ls "$tmp"/package/jackvale-data_*_all.deb)
echo "check-package: built $(basename "$deb") and $(basename "$data_deb")"
lintian --fail-on error,warning --pedantic -I \
  "$deb" "$data_deb" || fail "lintian reports errors or warnings"
[ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] || fail "the data package is not for every architecture"
version=$(dpkg-deb -f "$deb" Version)
grep -q "jackvale-data (= $version)" <<<"$(dpkg-deb -f "$deb" Depends)" ||
  fail "jackvale does not depend on jackvale-data of its own version"

# Dependencies: the libraries found by dpkg-shlibdeps, and resolvable here.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libsdl2-mixer-2.0-0 fonts-liberation; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
apt-get install -s "$deb" "$data_deb" >/dev/null 2>&1 || fail "apt-get cannot resolve the packages' dependencies"
for d in "$deb" "$data_deb"; do
  outside=$(dpkg-deb -c "$d" | awk '{print $6}' | grep -v -E '^\./(usr/(games|share)(/.*)?|usr/)?$' || true)
  [ -z "$outside" ] || fail "files outside /usr/games and /usr/share: $outside"
done
[ -z "$(dpkg-deb -c "$deb" | awk '{print $6}' | grep '^\./usr/share/jackvale/' || true)" ] ||
  fail "the program package carries data files"

# The unpacked package.
inst="$tmp/root"
dpkg-deb -x "$deb" "$inst"
dpkg-deb -x "$data_deb" "$inst"
data="$inst/usr/share/jackvale"
program="$inst/usr/games/jackvale"
[ -x "$program" ] || fail "no program in /usr/games"
[ -f "$data/jkv.INI" ] && [ -f "$data/casino.html" ] && [ -f "$data/startup.bmp" ] ||
  fail "the data folder lacks the settings, help or welcome picture"
# Every translation of the program, as compiled from i18n/.
for ts in "$root"/i18n/jackvale_*.ts; do
  qm=$(basename "$ts" .ts).qm
  [ -s "$data/$qm" ] || fail "the data folder lacks the translation $qm"
done
desktop=$(ls "$inst"/usr/share/applications/*.desktop)
desktop-file-validate "$desktop" || fail "desktop entry: $desktop"
metainfo=$(ls "$inst"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" || fail "AppStream file: $metainfo"
[ "$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)" = jackvale ] || fail "Exec is not jackvale"
# One action per table, each opening it at once.
actions=$(sed -n 's/^Exec=jackvale //p' "$desktop" | sort | tr '\n' ' ')
[ "$actions" = "form1 form10 form30 form40 form50 " ] || fail "the table actions open: $actions"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 22 24 32 48 64 128 256 512; do
  png="$inst/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "icon $png: $(file -b "$png")"
done
for page in jackvale jackvale-odds; do
  gzip -t "$inst/usr/share/man/man6/$page.6.gz" || fail "man page of $page"
done
for package in jackvale jackvale-data; do
  grep -q '^License: GPL-3.0-or-later' "$inst/usr/share/doc/$package/copyright" ||
    fail "$package has no machine-readable copyright file"
done

# The command line answers from a fresh home without a display and writes nothing.
cli_home="$tmp/cli-home"
mkdir -p "$cli_home"
for args in "--help" "--version" "-V" "--bogus" "form99"; do
  # shellcheck disable=SC2086 # the words are the arguments
  (cd "$cli_home" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$cli_home" XDG_CONFIG_HOME="$cli_home/c" \
    XDG_DATA_HOME="$cli_home/d" "$program" $args >"$tmp/cli.out" 2>"$tmp/cli.err") && status=0 || status=$?
  case "$args" in
    --help | --version | -V)
      [ "$status" -eq 0 ] && [ -s "$tmp/cli.out" ] && [ ! -s "$tmp/cli.err" ] ||
        fail "jackvale $args: status $status, output $(cat "$tmp/cli.out" "$tmp/cli.err")" ;;
    *)
      [ "$status" -eq 2 ] && [ ! -s "$tmp/cli.out" ] && [ "$(wc -l <"$tmp/cli.err")" -eq 1 ] ||
        fail "jackvale $args: status $status, output $(cat "$tmp/cli.out" "$tmp/cli.err")" ;;
  esac
  [ -z "$(ls -A "$cli_home")" ] || fail "jackvale $args wrote $(ls -A "$cli_home")"
done

# One game on the installed program.
before=$(cd "$inst" && find . -exec ls -ld --time-style=+%s.%N {} + | sort -k9 && find . -type f -exec md5sum {} + | sort -k2)
home="$tmp/home"
config="$home/config"
mkdir -p "$tmp/empty" "$home" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cd "$tmp/empty"
env -u XDG_CONFIG_DIRS -u XDG_DATA_DIRS -u XDG_STATE_HOME -u XDG_CACHE_HOME \
  HOME="$home" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$home/data" \
  XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=offscreen \
  "$program" form30 >"$tmp/output.txt" 2>&1 &
pid=$!
settings="$config/jackvale/jkv.INI"
# The first start copies the default settings (first line form10) before the table opens.
for _ in $(seq 300); do
  [ -f "$settings" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ -f "$settings" ] || { cat "$tmp/output.txt" >&2; fail "no settings file copied into $settings"; }
kill -TERM "$pid"
status=""
for _ in $(seq 300); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && status=0 || status=$?
    break
  fi
  sleep 0.1
done
if [ -z "$status" ]; then
  cat "$tmp/output.txt" >&2
  fail "the program did not close its table (a start-up message may be waiting)"
fi
pid=""
[ "$status" -eq 0 ] || { cat "$tmp/output.txt" >&2; fail "the program ended with status $status"; }
[ "$(head -n 1 "$settings" | tr -d '\r')" = form30 ] ||
  fail "closing the table did not write its identifier into $settings: $(head -n 1 "$settings")"
[ "$(wc -l <"$settings")" -eq 15 ] || fail "the settings file has $(wc -l <"$settings") lines, not 15"
[ -z "$(ls -A "$tmp/empty")" ] || fail "files written into the current directory: $(ls -A "$tmp/empty")"
after=$(cd "$inst" && find . -exec ls -ld --time-style=+%s.%N {} + | sort -k9 && find . -type f -exec md5sum {} + | sort -k2)
[ "$before" = "$after" ] || fail "the installed files changed: $(diff <(echo "$before") <(echo "$after") || true)"
echo "check-package: the installed program opened form30, saved its settings in the player's folder and left the installed files alone"
