#!/bin/sh
# Installs the Debian packages that building, running and testing Vorlent need.
# Only missing packages are installed, so a second run is quick and offline.
# "install-deps.sh fuzz" adds clang and libFuzzer, which only make fuzz needs; "install-deps.sh
# bench" adds what make bench measures against.
set -eu

# Screen capture on Wayland is tested against the desktop portal with its wlroots back end,
# which runs only beside PipeWire; the portal offers screenshots only beside an Access
# implementation, which the GTK portal gives.
PACKAGES="
build-essential cmake ninja-build pkg-config file lld
qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
qt6-svg-dev
libsdl2-mixer-dev libglib2.0-dev libfontconfig-dev libavformat-dev
libxcb1-dev libxcb-ewmh-dev libxcb-randr0-dev
libbenchmark-dev
xvfb xauth xdotool x11-xkb-utils x11-utils xkb-data openbox
x11-xserver-utils feh mupdf mpv ffmpeg
desktop-file-utils appstream shared-mime-info libglib2.0-bin poppler-utils
fonts-dejavu-core
python3 python3-tk
bubblewrap
ffmpeg
dbus-daemon xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk pipewire-bin
sway wtype grim qt6-wayland
mutter dbus-daemon
"
if [ "${1:-}" = fuzz ]; then
    PACKAGES="$PACKAGES clang libclang-rt-dev"
fi
# make bench measures the whole program beside feh (in the test set) and libjpeg-turbo's own
# decoder.
if [ "${1:-}" = bench ]; then
    PACKAGES="$PACKAGES libxtst-dev libjpeg-turbo-progs"
fi

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
