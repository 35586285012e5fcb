#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a private PulseAudio server whose only output is a null sink, so that the
# sound tests play on a real audio device. Without pulseaudio the command runs as it is.
# JKV_REQUIRE_AUDIO=1 is set for the command when the server came up.
set -uo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments...]" >&2
  exit 2
fi
if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null || ! command -v parec >/dev/null; then
  echo "with-audio: pulseaudio not installed; running without an audio server" >&2
  exec "$@"
fi

runtime=$(mktemp -d /tmp/jkv-audio.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_STATE_PATH="$runtime/state"
export PULSE_SERVER="unix:$runtime/pulse/native"
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"

server_pid=""
reader_pid=""
# Ends a process we started: politely, then for sure after a second (a hung server ignores TERM).
stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 10); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}
stop_all() {
  stop "$reader_pid"
  stop "$server_pid"
  rm -rf "$runtime"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
  --load="module-null-sink sink_name=jkv_null" \
  --load="module-native-protocol-unix socket=$runtime/pulse/native auth-anonymous=1" \
  >"$runtime/server.log" 2>&1 &
server_pid=$!

up=0
for _ in $(seq 1 50); do
  if pactl info >/dev/null 2>&1; then up=1; break; fi
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done

if [ "$up" -eq 1 ]; then
  pactl set-default-sink jkv_null >/dev/null 2>&1 || true
  # A null sink nobody reads from stalls its first client for about 2 s: keep a reader on it.
  parec --latency-msec=20 -d jkv_null.monitor >/dev/null 2>&1 &
  reader_pid=$!
  sleep 2
  export JKV_REQUIRE_AUDIO=1
else
  echo "with-audio: the PulseAudio server did not come up; running without it" >&2
  sed 's/^/  pulseaudio: /' "$runtime/server.log" >&2 || true
fi

"$@"
