#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs every target the build
# made for SECONDS (default 30) each, as many side by side as there are cores, starting from
# the sample designs and the files of any SEED_FOLDER given. Fails when a target does not
# build, or finds a crash, a hang, a leak or undefined behaviour; the input that did it is kept
# in build-fuzz/artifacts/.
# usage: bash scripts/fuzz.sh [SECONDS [SEED_FOLDER...]]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
threadmill_install_packages
seconds="${1:-30}"
seed_folders=("${@:2}")
jobs="$(threadmill_jobs)"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTHREADMILL_FUZZ=ON -DTHREADMILL_GUI=OFF -DTHREADMILL_TESTS=OFF \
  -DTHREADMILL_WERROR="${THREADMILL_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz --parallel "$jobs"
# Programs of targets that no longer exist go, so the search below finds only today's.
ninja -C build-fuzz -t cleandead >/dev/null

# The targets are whatever the build made, so a new format's target runs without a list here.
mapfile -t targets < <(find build-fuzz -type f -name 'fuzz_*' -perm -u+x \
  -not -path '*/CMakeFiles/*' | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz.sh: the build made no fuzz_* targets" >&2
  exit 1
fi

# Seeds: the sample designs (the build files beside them are no designs) and the seed folders.
rm -rf build-fuzz/seeds
mkdir -p build-fuzz/seeds build-fuzz/corpus build-fuzz/artifacts build-fuzz/logs
find samples -maxdepth 1 -type f ! -name '*.cpp' ! -name '*.txt' -exec cp {} build-fuzz/seeds/ \;
for folder in "${seed_folders[@]}"; do
  find "$folder" -maxdepth 1 -type f -exec cp {} build-fuzz/seeds/ \;
done

fuzz_one() {
  local target=$1 seconds=$2 name
  name="$(basename "$target")"
  mkdir -p "build-fuzz/corpus/$name"
  # New inputs go into the first folder, which persists between runs; the seeds stay as they are.
  if UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$target" "build-fuzz/corpus/$name" \
    build-fuzz/seeds -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -artifact_prefix="build-fuzz/artifacts/$name-" >"build-fuzz/logs/$name.log" 2>&1; then
    echo "$name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "build-fuzz/logs/$name.log")"
  else
    echo "$name FAILED (build-fuzz/logs/$name.log):" >&2
    tail -n 40 "build-fuzz/logs/$name.log" >&2
    return 1
  fi
}
export -f fuzz_one
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one "$1" "$2"' _ {} "$seconds"
