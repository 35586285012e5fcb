#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Jackvale and runs every test headless.
#   --sanitize  the build and the tests use AddressSanitizer and UndefinedBehaviorSanitizer
#   --ci        warnings are errors, every C++ source must be clang-formatted and every
#               translation complete
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=default
case "${1:-}" in
  --sanitize) preset=sanitize ;;
  --ci) preset=ci ;;
esac
bash "$root/scripts/install-deps.sh"
if [ "$preset" = ci ]; then
  bash "$root/scripts/check-format.sh"
  bash "$root/scripts/check-translations.sh"
fi
cmake --preset "$preset" -S "$root" >/dev/null
cmake --build "$root/build/$preset"
cd "$root"
# The sound tests play on a private PulseAudio server with a null sink.
bash "$root/scripts/with-audio.sh" ctest --preset "$preset" -j "$(nproc)"
