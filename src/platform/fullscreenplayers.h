#pragma once

#include <QStringList>
#include <QStringView>

// The arguments that make a known player or viewer open a file full screen (a slide show for a
// presentation program), by the desktop id of its entry; empty for any other application.
QStringList FullScreenArgumentsFor(QStringView desktopId);
