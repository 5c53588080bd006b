#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks it with lintian (no error), installs it
# into a scratch root with dpkg -x and checks that every file is where it belongs, that the
# package declares its dependencies, that the desktop entries and the file types are valid and
# meet, and that the installed batch runner works.
#   check-deb.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >/dev/null
deb=$(ls "$scratch"/out/*.deb)
# Debian's checks of a binary package; warnings (such as the programs' missing manual pages)
# are allowed, errors are not.
lintian --fail-on error "$deb" >"$scratch/lintian" 2>&1 || { cat "$scratch/lintian"; echo "lintian finds errors"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6charts6 libqt6printsupport6 libstdc++6 libc6; do
  case "$depends" in
    *"$library"*) ;;
    *) echo "the package does not depend on $library: $depends"; exit 1 ;;
  esac
done

root=$scratch/root
dpkg -x "$deb" "$root"
mime=usr/share/mime/packages/drivecalc.xml
for file in usr/bin/acdrive usr/bin/dcdrive usr/bin/drivecalc \
            usr/share/applications/acdrive.desktop usr/share/applications/dcdrive.desktop "$mime" \
            usr/share/icons/hicolor/scalable/apps/acdrive.svg usr/share/icons/hicolor/scalable/apps/dcdrive.svg \
            usr/share/doc/drivecalc/acdrive-help.html usr/share/doc/drivecalc/dcdrive-help.html \
            usr/share/doc/drivecalc/README.md usr/share/doc/drivecalc/copyright usr/share/doc/drivecalc/changelog.gz \
            usr/share/doc/drivecalc/examples/sample-drive.tah usr/share/doc/drivecalc/examples/rheostat.answers \
            usr/share/doc/drivecalc/examples/dc-motor-4kw-220v.dpt; do
  [ -f "$root/$file" ] || { echo "missing from the package: /$file"; exit 1; }
done
head -n1 "$root/usr/share/doc/drivecalc/copyright" \
  | grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  || { echo "the copyright file is not in the machine-readable format"; exit 1; }
for program in acdrive dcdrive drivecalc; do
  [ -x "$root/usr/bin/$program" ] || { echo "/usr/bin/$program is not executable"; exit 1; }
done

# The caches of the file types and the desktop entries are refreshed by the triggers of
# shared-mime-info and desktop-file-utils: the package carries no maintainer script.
control=$scratch/control
dpkg-deb -e "$deb" "$control"
for script in preinst postinst prerm postrm; do
  [ ! -e "$control/$script" ] || { echo "the package has a $script script"; exit 1; }
done

# The desktop entries are valid, open files (%F) and declare the types their program reads.
declare -A reads=([acdrive]="load-diagram induction-motor" [dcdrive]="load-diagram dc-motor")
for program in acdrive dcdrive; do
  entry=$root/usr/share/applications/$program.desktop
  desktop-file-validate "$entry" || { echo "$program.desktop is not valid"; exit 1; }
  grep -qxF "Exec=$program %F" "$entry" || { echo "$program.desktop does not pass the files: $(grep ^Exec= "$entry")"; exit 1; }
  declared=$(sed -n 's/^MimeType=//p' "$entry")
  expected=""
  for kind in ${reads[$program]}; do expected+="application/x-drivecalc-$kind;"; done
  [ "$declared" = "$expected" ] || { echo "$program.desktop declares \"$declared\", not \"$expected\""; exit 1; }
done

# The type definitions are well-formed XML, compile into the shared MIME database, and each
# extension gives the type the entries name, described in Russian too.
xmllint --noout "$root/$mime"
XDG_DATA_DIRS=$root/usr/share update-mime-database "$root/usr/share/mime" 2>&1 | { ! grep . ; }
for pair in tah:load-diagram mot:induction-motor dpt:dc-motor; do
  glob="*.${pair%%:*}"
  type="application/x-drivecalc-${pair#*:}"
  grep -qxF "50:$type:$glob" "$root/usr/share/mime/globs2" || { echo "$glob is not $type in the MIME database"; exit 1; }
  grep -qxF "$type" "$root/usr/share/mime/types" || { echo "$type is not in the MIME database"; exit 1; }
  grep -q "<comment xml:lang=\"ru\">" "$root/usr/share/mime/application/x-drivecalc-${pair#*:}.xml" \
    || { echo "$type has no Russian comment"; exit 1; }
done

examples=$root/usr/share/doc/drivecalc/examples
"$root/usr/bin/drivecalc" ac --diagram "$examples/sample-drive.tah" --motor "$examples/sample-motor.mot" \
  --rotor wound --method rheostat --answers "$examples/rheostat.answers" | grep -q "P = 17084,40"
echo "package $(basename "$deb"): all files in place, entries and file types valid"
