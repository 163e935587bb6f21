#!/usr/bin/env bash
# Redraws resources/tessarin.png and resources/tessarin_key.png with the
# renderer's routines. Run it whenever a symbol's drawing changes, and commit
# the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build-pictures
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSARIN_BUILD_TOOLS=ON \
  -DTESSARIN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target draw_pictures -j"$(nproc)"
QT_QPA_PLATFORM=offscreen "$build/bin/draw_pictures" resources
