#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation is not complete: lupdate brings a copy of every i18n/jackvale_*.ts up
# to date with the texts of src/ (the same options as the build's lupdate target, but keeping
# what went), and any message it then marks unfinished, obsolete or vanished is named.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      lupdate=$candidate
      break
    fi
  done
fi
[ -n "$lupdate" ] || { echo "check-translations: lupdate not found (qt6-l10n-tools)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shopt -s nullglob
files=(i18n/jackvale_*.ts)
[ ${#files[@]} -gt 0 ] || { echo "check-translations: no i18n/jackvale_*.ts" >&2; exit 1; }

failed=0
for ts in "${files[@]}"; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  extra=()
  case "$ts" in *_en.ts) extra=(-pluralonly) ;; esac
  if ! "$lupdate" -locations none -extensions cpp,h "${extra[@]}" src -ts "$copy" >"$work/log" 2>&1; then
    cat "$work/log" >&2
    echo "check-translations: lupdate failed on $ts" >&2
    failed=1
    continue
  fi
  # Each message whose translation is marked, with its source text, for the report.
  problems=$(python3 - "$copy" <<'PY'
import sys
import xml.etree.ElementTree as ET

root = ET.parse(sys.argv[1]).getroot()
for context in root.iter("context"):
    name = context.findtext("name", "")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        if translation is not None and kind is None:
            forms = translation.findall("numerusform")
            texts = [f.text for f in forms] if forms else [translation.text]
            if not any(texts) or (forms and not all(texts)):
                kind = "empty"
        if kind:
            print(f"  {kind}: {name}: {message.findtext('source', '')!r}")
PY
)
  if [ -n "$problems" ]; then
    echo "$ts is not complete:"
    echo "$problems"
    failed=1
  else
    echo "$ts: complete"
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "check-translations: translate the messages above (cmake --build build/default --target lupdate brings the files up to date)" >&2
fi
exit "$failed"
