#!/bin/sh
# Lists the export table of a Windows DLL and compares it with the eleven
# entry points: plain names, no decoration (no leading "_", no "@N"), no
# other function.
#   check_dll_exports.sh OBJDUMP LIBRARY.dll
set -eu
objdump=$1
library=$2
# The eleven entry points, sorted.
expected=$(cat "$(dirname "$0")/exported_names.txt")
# The name pointer table: "[ordinal] name" lines after its heading.
actual=$("$objdump" -p "$library" | awk '/\[Ordinal\/Name Pointer\] Table/ { table = 1; next }
  table && /^\t\[ *[0-9]+\] / { print $NF; next } table && NF == 0 { table = 0 }' | sort)
if [ "$actual" != "$expected" ]; then
  echo "exported functions differ from the eleven entry points:"
  printf '%s\n' "$actual"
  exit 1
fi
echo "exports: ok"
