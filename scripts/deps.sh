#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop program need (dpkg-dev
# and file for the deb target's dependency search, poppler-utils for the tests that read the
# PDFs back, Qt's LinguistTools for the translations and Qt's own translations for its
# dialogs), when any is missing, one line per step. Sourced by run.sh, test.sh, fuzz.sh and
# .ci/run.
set -euo pipefail

THREADMILL_PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev clang-format libgtest-dev
  libgmock-dev libbenchmark-dev qt6-base-dev qt6-svg-dev libqt6svg6 qt6-tools-dev
  qt6-l10n-tools qt6-translations-l10n fonts-liberation fonts-dejavu-core xvfb xauth dpkg-dev
  file poppler-utils)

threadmill_install_packages() {
  local missing=()
  for p in "${THREADMILL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # apt's own progress (hundreds of lines on a new machine) goes to a log that is shown only
  # when a step fails; each step says one line. --no-install-recommends: recommended packages
  # bring other fonts, which would change the face that "Times New Roman" resolves to.
  local log count
  log="$(mktemp /tmp/threadmill-setup-XXXXXX.log)"
  local install=($sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends)
  echo "Set-up: ${#missing[@]} Debian packages are missing: ${missing[*]}"
  threadmill_setup_step "$log" "updating the package lists" $sudo apt-get update || return 1
  count="$(apt-get install -s --no-install-recommends "${missing[@]}" 2>>"$log" | grep -c '^Inst ')" ||
    true
  threadmill_setup_step "$log" "downloading them and what they need: $count packages" \
    "${install[@]}" --download-only "${missing[@]}" || return 1
  threadmill_setup_step "$log" "installing them" "${install[@]}" "${missing[@]}" || return 1
  rm -f "$log"
}

# One step of the set-up: its line, then the command with its output appended to LOG; when it
# fails, the end of LOG and where the whole of it is.
threadmill_setup_step() {
  local log="$1" what="$2"
  shift 2
  echo "Set-up: $what"
  "$@" >>"$log" 2>&1 && return 0
  echo "Set-up: $what failed; the end of its log (all of it is in $log):" >&2
  tail -n 20 "$log" >&2
  return 1
}

threadmill_jobs() { nproc 2>/dev/null || echo 2; }
