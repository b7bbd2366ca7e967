#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to ctest.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_missing_packages
build release build
cd "$root"
ctest --preset release --parallel "$(nproc)" "$@"
