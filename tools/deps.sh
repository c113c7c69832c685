#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the tools need, when missing.
set -euo pipefail
PKGS=(build-essential cmake pkg-config qt6-base-dev qt6-base-private-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
      libhpdf-dev libbenchmark-dev fonts-liberation2 qt6-translations-l10n xdg-utils poppler-utils xvfb xauth x11-apps xdotool imagemagick
      clang libclang-rt-14-dev llvm python3)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
