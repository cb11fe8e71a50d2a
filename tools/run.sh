#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the app. Arguments go to the app.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec ./build/release/src/kardel "$@"
