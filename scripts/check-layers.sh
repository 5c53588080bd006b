#!/usr/bin/env bash
# Checks every project include against the layers: common <- */data <- */calc <- */ui and
# drivecalc; the two programs never include each other; nothing outside the ui folders
# includes Qt; a program's windows include of the core only their commands header and the few
# headers window_core_for names. One include root lets a wrong include compile, so this check is
# what holds.
# Prints each offending line and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The project folders a source folder may include from, as an extended regular expression.
allowed_for() {
    case "$1" in
    common/ui | common/ui/tour) echo '^(common|common/ui)/' ;;
    common) echo '^common/[^/]+$' ;;
    acdrive/data) echo '^(common/[^/]+|acdrive/data/.+)$' ;;
    acdrive/calc) echo '^(common/[^/]+|acdrive/(data|calc)/.+)$' ;;
    acdrive/ui | acdrive/ui/tour) echo '^(common/.+|acdrive/(data|calc|ui)/.+)$' ;;
    dcdrive/data) echo '^(common/[^/]+|dcdrive/data/.+)$' ;;
    dcdrive/calc) echo '^(common/[^/]+|dcdrive/(data|calc)/.+)$' ;;
    dcdrive/ui | dcdrive/ui/tour) echo '^(common/.+|dcdrive/(data|calc|ui)/.+)$' ;;
    drivecalc) echo '^(common/[^/]+|(acdrive|dcdrive)/(data|calc)/.+|drivecalc/.+)$' ;;
    esac
}

# The core headers a program's windows may include, as an extended regular expression: the
# program's commands header (every operation a window calls), its window texts, the data types
# the windows show (the data set; dcdrive's window service) and the interfaces they implement
# (prompter, file dialogs, line sink, text grid). Every other core header is reached through the
# commands header. Empty for a folder that is not a program's windows.
window_core_for() {
    case "$1" in
    acdrive/ui | acdrive/ui/tour) echo '^(acdrive/calc/commands|acdrive/data/(windowtexts|workingdata)|common/(prompter|filedialogs|linesink|textgrid))\.h$' ;;
    dcdrive/ui | dcdrive/ui/tour) echo '^(dcdrive/calc/commands|dcdrive/data/(windowtexts|workingdata|windows)|common/(prompter|filedialogs|linesink|textgrid))\.h$' ;;
    esac
}

# Whether a folder may use Qt.
qt_allowed() {
    case "$1" in
    common/ui | common/ui/tour | acdrive/ui | acdrive/ui/tour | dcdrive/ui | dcdrive/ui/tour) return 0 ;;
    *) return 1 ;;
    esac
}

status=0
for folder in common common/ui common/ui/tour acdrive/data acdrive/calc acdrive/ui acdrive/ui/tour \
    dcdrive/data dcdrive/calc dcdrive/ui dcdrive/ui/tour drivecalc; do
    allowed=$(allowed_for "$folder")
    window_core=$(window_core_for "$folder")
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS= read -r line; do
            if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
                target=${BASH_REMATCH[1]}
                if ! [[ $target =~ $allowed ]]; then
                    echo "$file: $folder may not include \"$target\""
                    status=1
                elif [ -n "$window_core" ] && [[ $target =~ ^(common/[^/]+|(acdrive|dcdrive)/(data|calc)/.+)$ ]] \
                    && ! [[ $target =~ $window_core ]]; then
                    echo "$file: a window reaches \"$target\" through its commands header"
                    status=1
                fi
            elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*)[/\>] ]]; then
                if ! qt_allowed "$folder"; then
                    echo "$file: $folder may not use Qt (<${BASH_REMATCH[1]}>)"
                    status=1
                fi
            fi
        done <"$file"
    done
done
exit $status
