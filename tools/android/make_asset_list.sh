#!/usr/bin/env bash
# Writes the list of packaged assets the Android build unpacks at start, one path a line.
# Re-run after adding or removing a file under assets/: tools/android/make_asset_list.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out="$root/android/app/src/main/assets/raduga-assets.list"
mkdir -p "$(dirname "$out")"
(cd "$root/assets" && find . -type f | sed 's#^\./##' | LC_ALL=C sort) > "$out"
echo "wrote $(wc -l < "$out") names to ${out#"$root"/}"
