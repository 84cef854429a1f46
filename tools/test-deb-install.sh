#!/bin/sh
# Installs the Debian package built by `make deb` with apt, checks that the desktop sees it,
# and removes it again. Run as root (or with sudo) on a Debian 12 machine that may be changed.
set -eu
cd "$(dirname "$0")/.."
deb=$(ls build/vorlent_*_*.deb | head -n 1)
[ -n "$deb" ] || { echo "no package: run make deb first" >&2; exit 2; }
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Without the recommended sound tools, so the machine keeps its own; the dependencies alone
# must be enough to run.
echo "== install $deb"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "./$deb"

echo "== the installed program"
/usr/bin/vorlent --version
/usr/bin/vorlent --help | grep -q "/usr/share/vorlent/Vorlent_" || {
    echo "--help does not point to the installed manual" >&2; exit 1; }
test -x /usr/libexec/vorlent/vorlent-volume
desktop-file-validate /usr/share/applications/nl.tolvane.Vorlent.desktop
appstreamcli validate --no-net /usr/share/metainfo/nl.tolvane.Vorlent.metainfo.xml

echo "== the file type, as a file manager sees it"
printf 'BestandSoort\tVRL\nTitel\tClub\n' > "$work/avond"
cp "$work/avond" "$work/avond.vrl"
for file in "$work/avond" "$work/avond.vrl"; do
    XDG_DATA_HOME="$work/home" gio info -a standard::content-type "$file" |
        grep -q "application/x-vorlent-project" || { echo "$file: not a Vorlent project" >&2; exit 1; }
done
grep -q "application/x-vorlent-project=nl.tolvane.Vorlent.desktop" \
    /usr/share/applications/mimeinfo.cache || { echo "the entry is not in the desktop cache" >&2; exit 1; }

echo "== remove"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y -qq vorlent
for path in /usr/bin/vorlent /usr/libexec/vorlent /usr/share/vorlent \
    /usr/share/applications/nl.tolvane.Vorlent.desktop /usr/share/mime/packages/nl.tolvane.Vorlent.xml; do
    [ ! -e "$path" ] || { echo "$path is left behind" >&2; exit 1; }
done
XDG_DATA_HOME="$work/home" gio info -a standard::content-type "$work/avond" |
    grep -q "application/x-vorlent-project" && { echo "the file type is left behind" >&2; exit 1; }
echo "== the package installs and removes cleanly"
