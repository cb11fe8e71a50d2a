#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
# The browser test's driver (puppeteer-core, which downloads no browser), exactly as locked.
npm ci --prefix tests/live_receiver/browser --no-audit --no-fund --loglevel=error
# The project's own sources keep the project's format (clang-format 14, .clang-format).
find src tests bench fuzz -path '*/node_modules' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
cmake --preset debug-asan >/dev/null
cmake --build --preset debug-asan -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset debug-asan -j"$(nproc)" "$@"
