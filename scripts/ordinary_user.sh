# shellcheck shell=bash
# Sourced by the checks that run a program as an ordinary user, for whom a file or folder can be
# out of reach as it is on a user's desktop.
#
# run_as_user_from_root [FOLDER...]: sets as_user to what runs a program as nobody when this runs
# as root, who may write anywhere, read-only or not, and hands the folders to nobody; as_user stays
# empty for anyone else.
run_as_user_from_root() {
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    [ "$#" -eq 0 ] || chown nobody "$@"
    # shellcheck disable=SC2034 # for the script that sources this
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
}

# unused_user_id: the first user id from 20000 that no account has, for an ordinary user who owns
# nothing on the machine yet.
unused_user_id() {
  awk -F: '{ taken[$3] } END { for (id = 20000; id in taken; id++); print id }' /etc/passwd
}
