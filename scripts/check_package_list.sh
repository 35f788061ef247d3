#!/usr/bin/env bash
# Proves that the package list installs everything the project uses, even on a machine that has more:
#   scripts/check_package_list.sh BUILD_DIR [LIST] [USED_CACHE]
# Every file below /usr (or /lib, /bin) that configuring, building or running uses is traced back to its
# Debian package, and each of those packages must be in LIST (default scripts/packages.txt) or among what
# the packages of LIST depend on. The files come from:
#   - a fresh configure into a temporary folder: the CMake files it read (traced), the build tool, and
#     what its build lines name: compiler, linked libraries, formatter, code generators;
#   - BUILD_DIR, already built: every header the compiler read (ninja -t deps) and the shared libraries
#     of the programs and tests (ldd);
#   - what the programs load at run time: Qt's offscreen and X11 platform plugins, its SVG plugins
#     (the window icon) and the font fontconfig picks.
# USED_CACHE, when given, keeps the packages found (a second call with another list reuses them).
# Exit status: 0 complete, 1 packages missing (each named with a file that needs it), 2 could not check.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: check_package_list.sh BUILD_DIR [LIST] [USED_CACHE]}"
list="${2:-$root/scripts/packages.txt}"
cache="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check_package_list: $*" >&2
    exit 2
}

system_paths() { grep -ohE '(/usr|/lib|/lib64|/bin|/sbin)/[^][ ";:,)(<>'"'"'$]+' "$@" 2>/dev/null || true; }

files_of_configure() {
    cmake -S "$root" -B "$work/configure" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        --trace-format=json-v1 --trace-redirect="$work/trace.json" >"$work/configure.log" 2>&1 ||
        fail "configure failed, see below"$'\n'"$(tail -20 "$work/configure.log")"
    grep -oE '"file":"[^"]*"' "$work/trace.json" | sed 's/^"file":"//; s/"$//' | sort -u
    # Not the whole cache: an optional library found only because this machine has it (FindOpenGL's GLU
    # and EGL) is not used unless a build line names it.
    sed -n 's/^CMAKE_MAKE_PROGRAM:FILEPATH=//p' "$work/configure/CMakeCache.txt"
    system_paths "$work/configure/build.ninja" "$work/configure/CMakeFiles/rules.ninja" \
        $(find "$work/configure" -name AutogenInfo.json)
}

files_of_build() {
    [ -f "$build/build.ninja" ] || fail "$build is not a built Ninja folder"
    ninja -C "$build" -t deps | awk '/^    \// { print $1 }'
    system_paths "$build/build.ninja" "$build/CMakeFiles/rules.ninja"
    find "$build/src" "$build/tests" "$build/bench" -maxdepth 1 -type f -perm -u+x -print0 2>/dev/null |
        xargs -0 -r ldd 2>/dev/null | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }' ||
        true # scripts and missing folders have nothing to list
}

files_at_run_time() {
    local gui plugins
    gui="$(find "$build/src" -maxdepth 1 -name quorvex -type f -print0 | xargs -0 -r ldd |
        awk '$1 ~ /^libQt6Gui\.so/ { print $3 }')"
    [ -n "$gui" ] || fail "$build/src/quorvex is missing or not linked with Qt Gui"
    plugins="$(dirname "$(readlink -f "$gui")")/qt6/plugins"
    local needed=("$plugins/platforms/libqoffscreen.so" "$plugins/platforms/libqxcb.so"
        "$plugins/iconengines/libqsvgicon.so" "$plugins/imageformats/libqsvg.so")
    printf '%s\n' "${needed[@]}"
    ldd "${needed[@]}" 2>/dev/null | awk '$2 == "=>" && $3 ~ /^\// { print $3 }'
    if command -v fc-match >/dev/null; then fc-match -f '%{file}\n' sans-serif; fi
}

# Each used file as "file<TAB>form<TAB>candidate": the path as used and the file it resolves to are both looked
# up (both must come from the list), each with and without /usr, as dpkg may have recorded either on a
# merged-/usr system.
lookup_forms() {
    local files=() file
    while IFS= read -r file; do
        [ -e "$file" ] && [ ! -d "$file" ] && files+=("$file")
    done
    [ ${#files[@]} -gt 0 ] || return 0
    paste <(printf '%s\n' "${files[@]}") <(realpath -- "${files[@]}") | awk -F'\t' '
        function forms(file, form, path) {
            print file "\t" form "\t" path
            if (path ~ /^\/usr\/(lib|lib64|bin|sbin)\//) print file "\t" form "\t" substr(path, 5)
            else if (path ~ /^\/(lib|lib64|bin|sbin)\//) print file "\t" form "\t/usr" path
        }
        { forms($1, "as-used", $1); if ($2 != $1) forms($1, "resolved", $2) }'
}

# "owner1,owner2<TAB>file" for every form that dpkg knows, "-<TAB>file" for a used file of no package.
owners_of() {
    awk -F'\t' '
        FNR == NR { forms[$3] = forms[$3] $1 SUBSEP $2 "\n"; files[$1] = 1; next }
        FNR == 1 { package = FILENAME; sub(/.*\//, "", package); sub(/\.list$/, "", package); sub(/:.*/, "", package) }
        $0 in forms {
            n = split(forms[$0], keys, "\n")
            for (i = 1; i < n; i++) if (index(owner[keys[i]], "," package ",") == 0) owner[keys[i]] = owner[keys[i]] "," package ","
        }
        END {
            for (key in owner) { split(key, part, SUBSEP); found[part[1]] = 1; o = owner[key]; gsub(/,,/, ",", o); gsub(/^,|,$/, "", o); print o "\t" part[1] }
            for (file in files) if (!(file in found)) print "-\t" file
        }' - /var/lib/dpkg/info/*.list
}

used_packages() {
    { files_of_configure; files_of_build; files_at_run_time; } >"$work/files"
    grep -E '^(/usr|/lib|/lib64|/bin|/sbin)/' "$work/files" | sort -u | lookup_forms | owners_of | sort -u
}

listed_packages() { sed 's/#.*//' "$list" | tr -s ' \t' '\n' | grep -v '^$'; }

# The list and everything it depends on, with virtual packages replaced by what provides them, and the
# essential packages every Debian system has (coreutils, bash, ...), which nothing declares a need for.
closure_of_list() {
    dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }'
    local options=(--recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances)
    if ! apt-cache show "$(listed_packages | head -1)" >/dev/null 2>&1; then
        apt-get update -qq >/dev/null || fail "apt-get update failed; apt knows no packages"
    fi
    apt-cache depends "${options[@]}" $(listed_packages) 2>"$work/apt.err" |
        awk '!/^ / { gsub(/[<>]/, ""); sub(/:.*/, ""); print }'
    [ ! -s "$work/apt.err" ] || fail "apt-cache does not know a package of $list: $(cat "$work/apt.err")"
}

if [ -n "$cache" ] && [ -s "$cache" ]; then
    cp "$cache" "$work/used"
else
    used_packages >"$work/used"
    [ -z "$cache" ] || cp "$work/used" "$cache"
fi
closure_of_list >"$work/closure-unsorted"
sort -u "$work/closure-unsorted" >"$work/closure"

# A used file is covered when one of its owners is in the closure.
report="$(awk -F'\t' '
    FNR == NR { have[$1] = 1; next }
    $1 == "-" { print "  " $2 ": used, but no Debian package installed it (the list cannot bring it)"; next }
    {
        n = split($1, owners, ",")
        for (i = 1; i <= n; i++) if (owners[i] in have) next
        if (!($1 in shown)) print "  " $1 ": missing (needed for " $2 ")"
        shown[$1] = 1
    }' "$work/closure" "$work/used")"
if [ -n "$report" ]; then
    echo "$list is incomplete: a bare machine would lack"
    echo "$report"
    exit 1
fi
echo "$list is complete: $(wc -l <"$work/used") package-file pairs used, all from the list or what it depends on."
