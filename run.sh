#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvex Lotto on a working data folder.
#   ./run.sh [DIR]              the desktop program in DIR (default ./workdir)
#   ./run.sh [DIR] cli ARGS...  the command-line tool in DIR instead
# DIR is made from data/ the first time; files already there are never overwritten.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install_packages.sh"

workdir="$root/workdir"
if [ $# -gt 0 ] && [ "$1" != "cli" ]; then
    workdir="$(realpath -m "$1")"
    shift
fi

cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEX_BUILD_BENCH=OFF >/dev/null
ninja -C "$root/build-release" quorvex quorvex-cli >/dev/null

cli="$root/build-release/src/quorvex-cli"
mkdir -p "$workdir"
"$cli" --dir "$workdir" init --from "$root/data" >/dev/null

cd "$workdir"
if [ $# -gt 0 ] && [ "$1" = "cli" ]; then
    shift
    exec "$cli" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found. Start it on a desktop, or use the command line: ./run.sh cli info" >&2
    exit 1
fi
exec "$root/build-release/src/quorvex"
