#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvex Lotto on a working data folder.
#   ./run.sh [DIR]              the desktop program in DIR (default ./workdir)
#   ./run.sh [DIR] cli ARGS...  the command-line tool on DIR instead; file names in ARGS are taken
#                               from the directory you call it from
#   ./run.sh [DIR] COMMAND ...  the same as `cli COMMAND ...` for a command of the tool (info, forecast...)
#   ./run.sh --help             this text
# DIR is made from data/ the first time; files already there are never overwritten. A folder named like a
# command is given with its path: ./run.sh ./info
# The build folder is build/ (the one test.sh and `cmake --install build` use); QUORVEX_BUILD_DIR names
# another. A start with nothing to build costs a few milliseconds: the packages are checked again only when
# scripts/packages.txt changed, and CMake runs only for a new build folder (later, ninja re-runs it itself
# when a CMakeLists.txt changes).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

usage() { sed -n '2,/^[^#]/{/^[^#]/q;s/^# \{0,1\}//;p}' "$0"; }
case "${1:-}" in
-h | --help)
    usage
    exit 0
    ;;
-*)
    echo "run.sh: unknown option $1" >&2
    usage >&2
    exit 2
    ;;
esac
build="${QUORVEX_BUILD_DIR:-$root/build}"
[[ "$build" == /* ]] || build="$PWD/$build"

list="$root/scripts/packages.txt"
stamp="$build/packages-installed.sha256"
list_hash="$(sha256sum <"$list")"
if [ ! -f "$stamp" ] || [ "$(<"$stamp")" != "$list_hash" ]; then
    "$root/scripts/install_packages.sh" "$list" >&2
    mkdir -p "$build"
    echo "$list_hash" >"$stamp"
fi

if [ ! -x "$build/src/quorvex" ] || [ ! -x "$build/src/quorvex-cli" ]; then
    echo "Building Quorvex Lotto in $build (the first build takes a few minutes)..." >&2
fi
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja >"$build/configure.log" 2>&1 ||
        { cat "$build/configure.log" >&2; exit 1; }
fi
# Progress and compiler messages go to standard error: standard output is the command line's answer.
(cd "$build" && ninja quorvex quorvex-cli) 2>&1 | sed '/^ninja: no work to do\.$/d' >&2

cli="$build/src/quorvex-cli"
# The tool's own list of commands, so that a command is never taken for a folder name.
cli_commands=" $("$cli" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 {print $1}' | tr '\n' ' ') "
is_cli_command() { [[ "$cli_commands" == *" $1 "* ]]; }

workdir="$root/workdir"
if [ $# -gt 0 ] && [ "$1" != "cli" ] && ! is_cli_command "$1"; then
    workdir="$(realpath -m -- "$1")"
    shift
fi
if [ $# -gt 0 ] && is_cli_command "$1"; then
    set -- cli "$@"
fi

mkdir -p "$workdir"
"$cli" --dir "$workdir" init --from "$root/data" >/dev/null

if [ $# -gt 0 ] && [ "$1" = "cli" ]; then
    shift
    exec "$cli" --dir "$workdir" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found. Start it on a desktop, or use the command line: ./run.sh cli info" >&2
    exit 1
fi
# The window works in its data folder: the current directory at start-up.
cd "$workdir"
exec "$build/src/quorvex"
