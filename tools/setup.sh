#!/usr/bin/env bash
# Installs what building, running and testing Kaleidra need on Debian 12,
# asking apt-get only for what is missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libcsfml-dev libx11-dev libopenal-dev zlib1g-dev
  googletest libgtest-dev
  xvfb xauth
  python3 librsvg2-bin sox libsox-fmt-all
  fonts-comic-neue fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
