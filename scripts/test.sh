#!/usr/bin/env bash
# Installs what is missing, builds Jackvale and runs every test headless.
# With --sanitize the build and the tests use AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize
bash "$root/scripts/install-deps.sh"
cmake --preset "$preset" -S "$root" >/dev/null
cmake --build "$root/build/$preset"
cd "$root"
# The sound tests play on a private PulseAudio server with a null sink.
bash "$root/scripts/with-audio.sh" ctest --preset "$preset" -j "$(nproc)"
