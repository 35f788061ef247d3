#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt (or of the list file given), only those missing.
# Quiet and quick when everything is there.
set -euo pipefail
list="${1:-$(dirname "$0")/packages.txt}"

mapfile -t packages < <(sed 's/#.*//' "$list" | tr -s ' \t' '\n' | grep -v '^$')

# One query for all: a package dpkg has never seen is reported on standard error and so counts as missing.
mapfile -t installed < <(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null |
    awk '$2 == "ii" { print $1 }')
mapfile -t missing < <(printf '%s\n' "${packages[@]}" | grep -vxF -f <(printf '%s\n' "${installed[@]}" "") || true)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
