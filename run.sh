#!/usr/bin/env bash
# Builds the program if need be and runs it. Without arguments it sends the example to a part file and back.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_missing_packages
build release build quorbel
quorbel=$root/build/bin/quorbel
(($# == 0)) || exec "$quorbel" "$@"

out=$root/build/example
mkdir -p "$out"
"$quorbel" convert "$root/examples/bracket.step" "$out/bracket.x_t"
"$quorbel" info "$out/bracket.x_t"
"$quorbel" convert "$out/bracket.x_t" "$out/bracket.step"
echo "The part file and the STEP file made from it are in $out"
