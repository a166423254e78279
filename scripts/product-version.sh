#!/usr/bin/env bash
# Prints the version text the window shows, from the one place that holds it (app/Unit1.ui).
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n '/name="Edit_SoftVer"/,/<\/widget>/{/name="text"/{n;s/.*<string[^>]*>\(.*\)<\/string>.*/\1/p}}' app/Unit1.ui)
[ -n "$version" ] || { echo "no version text in app/Unit1.ui" >&2; exit 1; }
echo "$version"
