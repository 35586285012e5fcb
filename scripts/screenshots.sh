#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the five tables in play, made from the real windows under a private X server
# (Xvfb): docs/screenshots/<table>.png for the README at 150 %, the size a new player on a
# 1280 x 1024 screen gets (palette PNGs, a few tens of KB), and with --look DIR every state of
# every table at 100 %, 150 % and 200 % into DIR, to look at.
#
#     scripts/screenshots.sh              # builds, then writes docs/screenshots/
#     scripts/screenshots.sh --look /tmp/looks
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/default"
look=""
if [ "${1:-}" = "--look" ]; then
  look=${2:?usage: $0 [--look DIR]}
fi

cmake --preset default -S "$root" >/dev/null
cmake --build "$build" >/dev/null
pictures="$build/tests/integration/jkv_table_pictures"

if ! command -v Xvfb >/dev/null; then
  echo "screenshots: Xvfb is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

xvfb_pid=""
stop() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap stop EXIT

# A free display number, and a screen large enough for a table at 200 %.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
# No sound device for the pictures: the messages close on their timers.
export SDL_AUDIODRIVER=dummy

if [ -n "$look" ]; then
  QT_SCALE_FACTOR=1 "$pictures" "$look/100"
  QT_SCALE_FACTOR=1 "$pictures" "$look/150" --size 150
  QT_SCALE_FACTOR=2 "$pictures" "$look/200"
  echo "every state at 100 %, 150 % and 200 %: $look"
else
  out="$root/docs/screenshots"
  QT_SCALE_FACTOR=1 "$pictures" "$out" --readme --size 150
  ls -l "$out"
fi
