#pragma once

#include <QRect>
#include <QStringList>
#include <QStringView>

// The arguments with which a known player or viewer presents a file, by the desktop id of its
// entry: full screen (a slide show for a presentation program) and, where its options allow,
// ending on the presenter's stop keys (Escape, B, q) instead of leaving full screen, with "."
// doing nothing, and on the monitor named output (QScreen::name()), which covers area in the
// display's pixels, where it can be told. Empty for any other application. docs/players.md
// says what each player does.
QStringList PresentationArgumentsFor(QStringView desktopId, const QString &output = {},
                                     const QRect &area = {});

// True when the application ends by itself on the remote's stop keys, Escape and B, once it
// runs with PresentationArgumentsFor: no key of ours has to be taken from it while it shows.
// An entry that the desktop reaches over D-Bus gets no arguments, so this does not hold for it.
bool EndsOnRemoteKeys(QStringView desktopId);

// True when the player puts itself full screen on the output PresentationArgumentsFor names.
bool NamesItsOutput(QStringView desktopId);

// True for a known viewer that cannot name an output but opens as an X client when told
// (X11ClientEnvironmentFor), or always is one: under Xwayland the X window manager moves it.
bool RunsAsX11Client(QStringView desktopId);

// The environment ("NAME=value") that makes the viewer of desktopId an X client under Xwayland;
// empty for a player that names its output and for any other application.
QStringList X11ClientEnvironmentFor(QStringView desktopId);
