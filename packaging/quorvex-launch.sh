#!/bin/sh
# Starts the installed program in the user's data folder. The program reads and writes everything below
# its current directory, so it gets a folder of its own, made on first start from the data installed
# beside it (quorvex-cli finds that from its own place); files already there are never replaced, but the
# help pages, which a newer program brings anew.
set -eu

bin_dir=$(dirname "$(readlink -f "$0")")
work="${XDG_DATA_HOME:-$HOME/.local/share}/quorvex"

if [ ! -f "$work/bd/dat.ini" ]; then
    mkdir -p "$work"
    if ! "$bin_dir/quorvex-cli" --dir "$work" init >/dev/null; then
        echo "quorvex-launch: could not set up the data folder $work" >&2
        exit 1
    fi
else
    # A folder the window already works in is left as it is: the window says so itself.
    "$bin_dir/quorvex-cli" --dir "$work" init >/dev/null 2>&1 || true
fi

cd "$work"
exec "$bin_dir/quorvex" "$@"
