#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing: as root
# directly, otherwise through sudo. Without sudo, or when sudo would need a password and there is
# no terminal to ask for it, says which packages are missing and how to install them, and fails.
set -euo pipefail
pkgs=(qt6-base-dev libgtest-dev libbenchmark-dev cmake ninja-build g++ fonts-liberation2 libgl-dev poppler-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install() {
  "$@" apt-get update -qq
  "$@" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
if [ "$(id -u)" -eq 0 ]; then
  install
  exit 0
fi
how="apt-get update && apt-get install -y ${missing[*]}"
if ! command -v sudo >/dev/null 2>&1; then
  echo "Missing packages: ${missing[*]}. There is no sudo here: install them as root with" \
       "su -c '$how' and run this command again." >&2
  exit 1
fi
if [ -t 0 ]; then
  echo "Installing the missing packages with sudo: ${missing[*]}" >&2
  install sudo
elif sudo -n true 2>/dev/null; then
  install sudo -n
else
  echo "Missing packages: ${missing[*]}. sudo needs a password and there is no terminal to ask" \
       "for it: run sudo sh -c '$how' in a terminal, then this command again." >&2
  exit 1
fi
