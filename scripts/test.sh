#!/usr/bin/env bash
# Builds everything and runs every test: the full build (programs, tests, benchmarks)
# and a second build of the programs and every test under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
threadmill_install_packages
jobs="$(threadmill_jobs)"

# CI sets THREADMILL_WERROR=ON: warnings fail the build there.
werror="-DTHREADMILL_WERROR=${THREADMILL_WERROR:-OFF}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHREADMILL_BENCH=ON "$werror" \
  >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTHREADMILL_GUI=ON -DTHREADMILL_SANITIZE=ON \
  "$werror" >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
