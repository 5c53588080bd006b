#!/usr/bin/env bash
# Times what a user of the desktop programs repeats (Qt Test benchmarks, benchmarks/ui): a chart
# redrawn at 31 points, a report appended, the editor filled from a diagram, the comparison
# refreshed and each window's first show, on the offscreen platform. Prints one line per
# figure in milliseconds; each should stay well within a frame (16 ms).
#   scripts/ui-bench.sh [acdrive|dcdrive]   (build folder: $BUILD_DIR, default build/dev; both
#   programs when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/dev}
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(acdrive dcdrive)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
# Nothing is written into the user's own settings.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME=$settings
status=0
for name in "${names[@]}"; do
  case "$name" in
    acdrive | dcdrive) ;;
    *) echo "usage: scripts/ui-bench.sh [acdrive|dcdrive]" >&2; exit 2 ;;
  esac
  bench=$build/benchmarks/ui/${name}_ui_bench
  if [ ! -x "$bench" ]; then
    echo "ui-bench: $bench is missing; build first (cmake --build --preset dev)" >&2
    exit 1
  fi
  # Qt Test prints "RESULT : Class::function():"row":" and the figure in msecs on the next line.
  "$bench" 2>&1 | awk -v program="$name" '
    /^RESULT :/ { sub(/^RESULT : [A-Za-z]+::/, ""); sub(/:$/, ""); what = $0; next }
    what != "" && /msecs/ { printf "%-8s %-58s %8.3f ms\n", program, what, $1; what = ""; next }
    /^FAIL/ { print; failed = 1 }
    END { exit failed }' || status=1
done
exit $status
