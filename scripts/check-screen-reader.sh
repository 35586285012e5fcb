#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one round at each of the five tables on the built program the way a screen reader does,
# through the real accessibility stack: a private X server (Xvfb), a private session bus with the
# AT-SPI bus on it, the program with accessibility on and HOME and the XDG folders in a temporary
# place (its data folder copied there, so the build's own is left alone), and a check of
# tests/screen_reader/ per table pressing the table's controls and reading its alerts through
# AT-SPI (their shared helpers: atspi_play.py). Builds nothing.
#   scripts/check-screen-reader.sh [preset]   the build to check, default by default
# JKV_SCREEN_READER_TABLES names the tables to play (default "slots roulette baccarat blackjack
# poker"), JKV_SCREEN_READER_ARGS adds arguments for each Python check (e.g. "--rounds 20"),
# JKV_SCREEN_READER_TIMEOUT is the seconds each table's check may take (120), and
# JKV_SCREEN_READER_TREE=1 has each check print what the table exposes before it plays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

fail() {
  echo "check-screen-reader: $*" >&2
  exit 1
}

# Inside the private session bus: the AT-SPI bus, the program, the check.
if [ "${1:-}" = "--in-session" ]; then
  build=$2 tmp=$3
  bus_pid=""
  # shellcheck disable=SC2317 # called by the trap
  stop() {
    local p=$1
    [ -n "$p" ] || return 0
    kill -TERM "$p" 2>/dev/null || return 0
    for _ in $(seq 50); do
      kill -0 "$p" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  }
  trap 'stop "$bus_pid"' EXIT
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/bus.txt" 2>&1 &
  bus_pid=$!
  up=0
  for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1; then
      up=1
      break
    fi
    kill -0 "$bus_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ "$up" -eq 1 ] || { cat "$tmp/bus.txt" >&2; fail "the AT-SPI bus did not come up"; }

  cd "$tmp/data"
  limit=${JKV_SCREEN_READER_TIMEOUT:-120}
  failed=""
  for table in ${JKV_SCREEN_READER_TABLES:-slots roulette baccarat blackjack poker}; do
    case $table in
    slots) check=slot_machine_round.py form=form10 ;;
    roulette) check=roulette_round.py form=form50 ;;
    baccarat) check=baccarat_round.py form=form40 ;;
    blackjack) check=blackjack_round.py form=form1 ;;
    poker) check=draw_poker_round.py form=form30 ;;
    *) fail "no table $table (slots, roulette, baccarat, blackjack, poker)" ;;
    esac
    echo "check-screen-reader: $table"
    : >"$tmp/program.txt"
    status=0
    # The check starts the program once it listens, as a screen reader already running would; no
    # sound device: SDL plays the cues on its dummy one. The check reads the English names.
    # shellcheck disable=SC2086 # the extra arguments are words
    timeout "$limit" /usr/bin/python3 "$root/tests/screen_reader/$check" \
      --output "$tmp/program.txt" ${JKV_SCREEN_READER_ARGS:-} -- \
      env -u XDG_CONFIG_DIRS -u XDG_DATA_DIRS -u XDG_STATE_HOME -u XDG_CACHE_HOME \
      HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/config" XDG_DATA_HOME="$tmp/home/data" \
      QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy LANGUAGE=en \
      "$build/jackvale" --data-dir "$tmp/data" "$form" || status=$?
    if [ "$status" -ne 0 ]; then
      [ "$status" -eq 124 ] && echo "check-screen-reader: $table took more than $limit s" >&2
      echo "check-screen-reader: the program's output at $table:" >&2
      sed 's/^/  /' "$tmp/program.txt" >&2
      failed="$failed $table"
    fi
  done
  [ -z "$failed" ] || fail "failed at:$failed"
  exit 0
fi

preset=${1:-default}
build="$root/build/$preset"
if [ ! -x "$build/jackvale" ] || [ ! -d "$build/data" ]; then
  fail "no program in $build (build it first: cmake --preset $preset && cmake --build $build)"
fi
for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  fail "python3-pyatspi is missing (scripts/install-deps.sh installs it)"

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

cp -r "$build/data" "$tmp/data"
mkdir -p "$tmp/home"

# Xvfb picks a free display itself and says which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.txt" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
display=$(head -n 1 "$tmp/display")
[ -n "$display" ] || { cat "$tmp/xvfb.txt" >&2; fail "Xvfb did not start"; }

# The session bus is private, and so is the runtime folder the buses put their sockets in.
mkdir -m 700 "$tmp/runtime"
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS DISPLAY=":$display" \
  XDG_RUNTIME_DIR="$tmp/runtime" \
  dbus-run-session -- bash "$root/scripts/check-screen-reader.sh" --in-session "$build" "$tmp" \
  2> >(grep --line-buffered -v -E 'Failed to set fd limit|Activating service|Successfully activated|SpiRegistry daemon' >&2)
