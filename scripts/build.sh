#!/usr/bin/env bash
# Installs missing packages, then configures, builds and bakes. The programs land in build/PRESET/bin.
# Usage: scripts/build.sh [PRESET [TARGET...]]    (release, debug or sanitize; release and everything by default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
shift || true

mapfile -t packages < <(grep -v '^\s*\(#\|$\)' scripts/packages.txt)

install_missing_packages() {
    local installed missing sudo=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
        sed -n 's/^installed //p' || true)
    mapfile -t missing < <(printf '%s\n' "${packages[@]}" | grep -vxFf <(echo "${installed:-none}"))
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Qesta needs packages that are missing, and installing them needs sudo, which is not here. As root, run:" >&2
        echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        echo "That needs administrator rights, so sudo may ask for your password."
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

if grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; then
    install_missing_packages
elif [[ ! -f build/$preset/build.ninja ]]; then
    echo "This is not Debian 12, so nothing is installed for you. Qesta needs your distribution's equivalents of:"
    echo "${packages[*]}" | fold -sw 100 | sed 's/^/    /'
fi

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build "build/$preset" -- "$@"
