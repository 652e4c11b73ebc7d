#!/usr/bin/env bash
# The screen-timed measure: bench_screen under a private X server with the real xcb
# platform, at 1,000, 1,000,000 and 10,000,000 entries (or the sizes given), printing one
# table. Needs Xvfb and xauth (apt-get install -y --no-install-recommends xvfb xauth).
# usage: bench/screen_timing.sh [BUILD_DIR] [ENTRIES...]
set -eu
build=${1:-build}
shift || true
program=$build/bench/bench_screen
[ -x "$program" ] || { echo "no $program: configure with -DTHREADMILL_BENCH=ON and build" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 2560x1600x24" "$program" "$@"
