#!/usr/bin/env bash
# Installs the Debian packages the build needs; as root it runs apt-get, otherwise it prints the command.
# `deps.sh fuzz` adds clang and its libFuzzer runtime, for scripts/fuzz.sh.
set -eu
packages=(cmake g++ make pkg-config libbullet-dev librecast-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev libimgui-dev libgl-dev xdg-utils
          fonts-dejavu-core libgl1-mesa-dri libegl-mesa0 libstb-dev)
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" = 0 ]; then
    echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
    echo "Missing Debian packages. As root (su -c '...', or sudo where it is set up), run:"
    echo "  apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
fi
