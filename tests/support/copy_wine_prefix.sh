#!/usr/bin/env bash
# Gives a test a Wine prefix of its own, a copy of the one made afresh for the run, so that Wine
# tests run side by side, each on a machine as new as the others'. The system folders hold Wine's
# stand-ins for Windows' own DLLs, programs and tables, which Wine writes only when it makes or
# updates a prefix, and which make most of one: the copy shares them with the prefix it copies, and
# has the rest, the registry among it, to itself.
# Usage: copy_wine_prefix.sh TEMPLATE PREFIX
set -euo pipefail
template=$1
prefix=$2
system=(drive_c/windows/system32 drive_c/windows/syswow64 drive_c/windows/winsxs)
rm -rf "$prefix"
mkdir -p "$prefix"
tar -C "$template" "${system[@]/#/--exclude=./}" -cf - . | tar -C "$prefix" -xf -
for folder in "${system[@]}"; do
  if [ -d "$template/$folder" ]; then cp -al "$template/$folder" "$prefix/$folder"; fi
done
