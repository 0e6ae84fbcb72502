#!/usr/bin/env bash
# Builds the fuzz targets (clang, the fuzz preset, build/fuzz) and runs each
# once over its corpus (corpus/<target>) and the inputs that once broke it
# (regressions/<target>). Takes a few seconds; it does not fuzz. See README.md
# in this folder for fuzzing.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
