#!/usr/bin/env bash
# Fails when a C++ source of the repository differs from the layout of .clang-format, naming
# each such file. Fix with: bash scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' sources < <(find common acdrive dcdrive drivecalc tests benchmarks \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "${1:-}" = --fix ]; then
    exec clang-format -i "${sources[@]}"
fi
exec clang-format --dry-run -Werror "${sources[@]}"
