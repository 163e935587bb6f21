#!/usr/bin/env bash
# Sets up what is missing, builds a release build and starts Tessarin.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
exec build/bin/tessarin "$@"
