#pragma once

#include <QEvent>
#include <QObject>

/** Counts the paints a widget receives, as an event filter. */
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
