#!/usr/bin/env bash
# Runs a command where the files of a folder lie over /usr/bin, as if installed there, without
# changing the machine: in a mount namespace of its own, with whatever is written into /usr/bin
# kept in CHANGES/written for the caller to look at. Root only. The command takes the place of
# this script, so that its process is the one started.
# Usage: over_usr_bin.sh FOLDER CHANGES COMMAND [ARGUMENT...]
set -euo pipefail
folder=$1
changes=$2
shift 2
mkdir -p "$changes/written" "$changes/overlay"
# shellcheck disable=SC2016 # expanded by the shell in the namespace
exec unshare --mount --propagation private bash -c '
  mount -t overlay overlay \
    -o "lowerdir=$1:/usr/bin,upperdir=$2/written,workdir=$2/overlay" /usr/bin
  shift 2
  exec "$@"' over_usr_bin "$folder" "$changes" "$@"
