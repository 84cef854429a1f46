#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

/** The windows and outputs of sway's get_tree reply, as far as placing a show needs them. */
struct SwayTree
{
    struct View
    {
        qint64 id = 0; // con_id
        qint64 pid = 0;
        QString output;
        bool fullscreen = false;
        bool focused = false;
        bool dialog = false; // an X window that says it is a dialog, a menu, a splash, …
    };
    struct Output
    {
        QString name;
        QRect rect;
    };

    QList<View> views;
    QList<Output> outputs;

    // A tree that is not sway's JSON gives an empty tree.
    static SwayTree read(const QByteArray &json);

    const View *view(qint64 id) const;
    // The output whose top-left corner is the monitor's (sway counts in the desktop's layout,
    // which a scaled monitor's pixels do not match); else the one holding its centre.
    QString outputFor(const QRect &monitor) const;
};
