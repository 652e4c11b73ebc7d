#!/usr/bin/env bash
# Builds Threadmill and starts the desktop program on a bundled sample design.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
threadmill_install_packages

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(threadmill_jobs)" --target threadmill threadmill-cli

sample="${1:-samples/flower.csv}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start Threadmill from a desktop session, or try it under a virtual one:"
  echo "  xvfb-run -a build/threadmill $sample"
  echo "Without a display, the command-line tool shows the design:"
  build/threadmill-cli info "$sample"
  exit 0
fi
exec build/threadmill "$sample"
