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
