#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when any is
# missing. Uses sudo when not run as root. Safe to run again: it does nothing
# when everything is there.
set -euo pipefail

# "a|b" is met by either package; the first one is installed when neither is.
PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libexpat1-dev zlib1g-dev libpng-dev libdeflate-dev
  # Xlib: the window tests read what the X server shows
  libx11-dev
  # GLES2/EGL headers, and Mesa's EGL and software drivers for surfaceless rendering
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth
  # javac and libjvm for the host-bridge test
  "default-jdk-headless|openjdk-17-jdk-headless|openjdk-21-jdk-headless"
)

installed() {
  [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" == "install ok installed" ]]
}

missing=()
for entry in "${PACKAGES[@]}"; do
  IFS='|' read -r -a alternatives <<<"$entry"
  met=0
  for p in "${alternatives[@]}"; do
    if installed "$p"; then met=1; break; fi
  done
  ((met)) || missing+=("${alternatives[0]}")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}" >&2
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then
    SUDO=(sudo)
  else
    echo "setup: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
