#!/usr/bin/env bash
# Run as root after a build: runs the ...AsUser test suites as the user nobody. The test program
# and the files the tests read are copied to a fresh folder that nobody can read, and the tests
# are pointed at it; nobody's home, temporary and runtime folders lie inside it too.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(mktemp -d /tmp/quillby-as-nobody.XXXXXX)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/src/tests" "$root/src/assets" "$root/build/shipped" "$root/home" "$root/tmp" "$root/run"
cp -a tests/fixtures "$root/src/tests/"
cp -a assets/. "$root/src/assets/"
cp -a build/app "$root/build/"
cp -a build/shipped/Data "$root/build/shipped/"
cp build/quillby_tests "$root/build/"
chmod -R a+rX "$root"
chown -R nobody:nogroup "$root/home" "$root/tmp" "$root/run"
chmod 700 "$root/run"
echo "Running the tests that need an ordinary user as nobody:"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -i PATH=/usr/bin:/bin HOME="$root/home" TMPDIR="$root/tmp" XDG_RUNTIME_DIR="$root/run" \
  QT_QPA_PLATFORM=offscreen QB_TEST_SOURCE_DIR="$root/src" QB_TEST_BUILD_DIR="$root/build" \
  "$root/build/quillby_tests" --gtest_filter='*AsUser.*'
