#!/usr/bin/env bash
# Installs the Debian 12 packages the program, its tests and its tools need.
# Quick when everything is already there: it only asks apt for what is missing.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-svg-dev libpng-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2
  gemmi-dev python3-gemmi
  xvfb xauth xdotool imagemagick poppler-utils
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
