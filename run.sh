#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts it. Options are
# handed to the game: ./run.sh --windowed
source "$(dirname "$0")/scripts_common.sh"
install_missing
BUILD_DIR=${BUILD_DIR:-build}
build_game
exec "$BUILD_DIR/game/tarkoven" "$@"
