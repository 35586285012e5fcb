#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Jackvale and starts it on the build's data folder.
# Arguments are passed on (a table identifier such as form10 opens that table at once).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake --preset default -S "$root" >/dev/null
cmake --build "$root/build/default"
exec "$root/build/default/jackvale" --data-dir "$root/build/default/data" "$@"
