#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop program need (dpkg-dev
# and file for the deb target's dependency search, poppler-utils for the tests that read the
# PDFs back), when any is missing. Sourced by run.sh, test.sh, fuzz.sh and .ci/run.
set -euo pipefail

THREADMILL_PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev clang-format libgtest-dev
  libgmock-dev libbenchmark-dev qt6-base-dev qt6-svg-dev libqt6svg6 fonts-liberation
  fonts-dejavu-core xvfb xauth dpkg-dev file poppler-utils)

threadmill_install_packages() {
  local missing=()
  for p in "${THREADMILL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # --no-install-recommends: recommended packages bring other fonts, which would change
  # the face that "Times New Roman" resolves to.
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

threadmill_jobs() { nproc 2>/dev/null || echo 2; }
