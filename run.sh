#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts it.
source "$(dirname "$0")/scripts_common.sh"
install_missing
BUILD_DIR=${BUILD_DIR:-build}
build_game
cd "$BUILD_DIR/game"
exec ./tarkoven
