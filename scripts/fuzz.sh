#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (preset fuzz, build/fuzz) and runs each for a while.
#   scripts/fuzz.sh [seconds]   seconds per fuzzer, 60 by default
# Each fuzzer starts from its seed corpus in fuzz/corpus/<name> and keeps what it finds in
# build/fuzz/corpus/<name>, so a later run goes on from there. A crash stops the script with the
# failing input saved under build/fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
bash "$root/scripts/install-deps.sh"
cmake --preset fuzz -S "$root" >/dev/null
cmake --build "$root/build/fuzz"
cd "$root/build/fuzz"
mkdir -p artifacts
for name in settings typed_wager; do
  mkdir -p "corpus/$name"
  echo "fuzz: $name for ${seconds}s"
  "./${name}_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="artifacts/${name}-" \
    "corpus/$name" "$root/fuzz/corpus/$name"
done
