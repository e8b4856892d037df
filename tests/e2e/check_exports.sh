#!/bin/sh
# Lists the functions the shared library defines for others and compares
# them with the eleven entry points.
set -eu
library=$1
# The eleven entry points, sorted.
expected=$(cat "$(dirname "$0")/exported_names.txt")
actual=$(nm -D --defined-only "$library" | awk '$2 == "T" || $2 == "W" || $2 == "i" { print $3 }' | sort)
if [ "$actual" != "$expected" ]; then
  echo "exported functions differ from the eleven entry points:"
  printf '%s\n' "$actual"
  exit 1
fi
echo "exports: ok"
