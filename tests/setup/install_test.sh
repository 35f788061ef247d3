#!/usr/bin/env bash
# The installed programs stand alone: installed into a temporary prefix and moved elsewhere, with the
# source tree out of sight where the system allows it (a private mount namespace with an empty folder over
# it), quorvex-cli makes a data folder from the data installed beside it and the launcher starts the window
# there. Then `ninja uninstall` removes everything it installed and nothing else.
#   install_test.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

# An install made by hand from this build folder keeps its record for `ninja uninstall`.
kept=()
for record in install_manifest.txt install_prefix.txt; do
    if [ -f "$build/$record" ]; then
        cp "$build/$record" "$work/$record" && kept+=("$record")
    fi
done
restore_records() {
    for record in "${kept[@]}"; do cp "$work/$record" "$build/$record"; done
    rm -rf "$work"
}
trap restore_records EXIT

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/quorvex bin/quorvex-cli bin/quorvex-launch share/quorvex/data/bd/dat.ini \
    share/applications/quorvex.desktop share/icons/hicolor/scalable/apps/quorvex.svg \
    share/metainfo/org.quorvex.Lotto.metainfo.xml share/man/man1/quorvex-cli.1 share/doc/quorvex/README.md \
    share/doc/quorvex/draw-data-sources-and-licences.md; do
    [ -e "$prefix/$file" ] || fail "the install lacks $file"
done
[ ! -e "$prefix/share/quorvex/data/history" ] || fail "the draw histories were installed"
kept_in_git="$(cd "$prefix" && find . -name .gitkeep | head -3)"
[ -z "$kept_in_git" ] || fail "git's placeholders were installed: $kept_in_git"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.quorvex.Lotto.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    fail "the AppStream metadata is not valid: $(cat "$work/appstream.log")"
# The manual page names every command the program offers.
for command in $("$prefix/bin/quorvex-cli" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 {print $1}'); do
    grep -q "^\.BR\? $command\b\|^\.BR\? \"$command" "$prefix/share/man/man1/quorvex-cli.1" ||
        fail "the manual page lacks the command $command"
done

# Nothing may lead the installed programs back to the source tree.
if readelf -p .rodata "$prefix/bin/quorvex-cli" | grep -qF "$root"; then
    fail "quorvex-cli holds the source path $root"
fi

# Moved, so the install prefix itself is no longer where the files are; a marker proves which data is used.
moved="$work/moved"
mv "$prefix" "$moved"
echo "from the prefix" >"$moved/share/quorvex/data/help_en/installed-marker.txt"

run_installed() {
    local moved="$1" home="$2"
    mkdir -p "$home/cli" && "$moved/bin/quorvex-cli" --dir "$home/cli" init >/dev/null &&
        "$moved/bin/quorvex-cli" --dir "$home/cli" info >"$home/info.json" &&
        HOME="$home" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen timeout 5 "$moved/bin/quorvex-launch" \
            >/dev/null 2>"$home/launch.err" || echo "$?" >"$home/status"
}
home="$work/home"
mkdir -p "$home"
if unshare -m sh -c "mount -t tmpfs none '$root'" 2>/dev/null; then
    unshare -m bash -c "$(declare -f run_installed); mount -t tmpfs none '$root' && run_installed '$moved' '$home'"
else
    echo "note: cannot hide $root here (needs root), running with it in place"
    run_installed "$moved" "$home"
fi

# The window is still up when timeout stops it (124); an earlier end is a failed start.
status="$(cat "$home/status" 2>/dev/null || echo 0)"
[ "$status" = 124 ] || fail "the installed programs failed (status $status): $(cat "$home/launch.err" 2>/dev/null)"
for made in cli data/quorvex; do
    cmp -s "$home/$made/help_en/installed-marker.txt" "$moved/share/quorvex/data/help_en/installed-marker.txt" ||
        fail "$made was not made from the installed data"
    [ -f "$home/$made/bd/dat.ini" ] || fail "$made has no bd/dat.ini"
done
grep -q '"lottery"' "$home/info.json" 2>/dev/null || fail "info did not describe the lottery: $(cat "$home/info.json")"

# Uninstall: back in place beside files that are not ours, which stay with their folders and the prefix.
mv "$moved" "$prefix"
rm "$prefix/share/quorvex/data/help_en/installed-marker.txt"
mkdir -p "$prefix/share/applications"
touch "$prefix/share/applications/other.desktop" "$prefix/bin/other"
cmake --build "$build" --target uninstall >/dev/null
left="$(cd "$prefix" && find . | sort | tr '\n' ' ')"
[ "$left" = ". ./bin ./bin/other ./share ./share/applications ./share/applications/other.desktop " ] ||
    fail "uninstall left or took the wrong things: $left"

[ $failed -eq 0 ] && echo "install, moved install and uninstall work"
exit $failed
