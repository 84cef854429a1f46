#pragma once

#include <QWidget>

/**
 * A frameless window that paints the whole of a monitor black. Nothing is drawn but the
 * colour, so it is on the screen whole from its first frame.
 */
class BlackWindow : public QWidget
{
public:
    // The title tells the window apart from the presentation in the desktop's window lists.
    explicit BlackWindow(const QString &title);

    // Full screen on the monitor that MonitorID names; shown without the keyboard focus unless
    // the window takes it itself.
    void showOnMonitor(int monitorId);

protected:
    void paintEvent(QPaintEvent *event) override;
};
