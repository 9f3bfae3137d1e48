#!/usr/bin/env bash
# Runs a test program as an ordinary user, for whom changing a folder's mode or removing from it can
# fail as it can on a user's desktop; root may change and remove anything. From root, the program
# runs as nobody, in a temporary folder shared as /tmp is: anyone may add to it, only its owner,
# root, may change it. Anyone else runs it as they are, in their own temporary folder.
# Usage: as_ordinary_user.sh PROGRAM [ARGUMENT...]
set -euo pipefail
# shellcheck source=scripts/ordinary_user.sh
source "$(dirname "$0")/../../scripts/ordinary_user.sh"
# shellcheck disable=SC2119 # it has no folder to hand over
run_as_user_from_root
[ "${#as_user[@]}" -gt 0 ] || exec "$@"
shared=$(mktemp -d)
trap 'rm -rf "$shared"' EXIT
chmod 1777 "$shared"
TMPDIR="$shared" "${as_user[@]}" "$@"
