#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and runs every test headless:
# first the normal build, then the AddressSanitizer + UBSan build.
source "$(dirname "$0")/scripts_common.sh"
install_missing
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

build_game
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"

if [ "${TARKOVEN_SKIP_SANITIZE:-0}" != 1 ]; then
  BUILD_DIR=build-asan BUILD_TYPE=RelWithDebInfo CMAKE_ARGS="-DTARKOVEN_SANITIZE=ON" build_game
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
fi
