#!/usr/bin/env bash
# Builds and runs every test headless. As root, the tests that need an ordinary user's
# permissions (suites named ...AsUser) are run again as the unprivileged user nobody, over a copy
# of what they read in a folder that user can reach, so that none of them is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -ne 0 ]; then
  exec ctest --test-dir build --output-on-failure -j"$(nproc)"
fi
ctest --test-dir build --output-on-failure -j"$(nproc)" -E 'AsUser\.'
./scripts/test-as-nobody.sh
