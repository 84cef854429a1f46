#pragma once

#include <QLatin1String>
#include <QTimer>

// A window timer with a name, so tests can find it among the window's children and call it.
inline QTimer *NamedTimer(QObject *parent, const char *name, int intervalMs)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    return timer;
}
