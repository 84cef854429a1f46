#pragma once

#include "presentation/presentationrenderer.h"

#include <QImage>
#include <QTime>
#include <QWidget>

class Clock;
class QTimer;
class VorlentDataset;

/**
 * The presentation window: a frameless window that covers the whole monitor chosen by
 * MonitorID with the programme of the evening. Painting is PresentationRenderer's; the window
 * composes each frame off-screen and copies it in one step, so the audience never sees a
 * half-drawn screen. While a token is on screen a clock timer repaints once a second.
 */
class CWndPresentatie : public QWidget
{
    Q_OBJECT

public:
    CWndPresentatie(VorlentDataset &project, const Clock &clock, QWidget *parent = nullptr);

    // The project given on the command line in direct mode: its drive letter stands in for
    // ignored ones. Empty otherwise.
    void setDriveSource(const QString &path);

    // Places the window on its monitor, loads the background, lays out and shows it.
    bool PlaceOnMonitor();

    // While a series runs with the window hidden, the clock leaves it alone.
    void setHiddenForShow(bool hidden) { m_hiddenForShow = hidden; }

    void setVisible(bool visible) override;

    PresentationRenderer &renderer() { return m_renderer; }
    const QImage &frame() const { return m_frame; }
    bool clockRunning() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onClockTick();

private:
    void moveToChosenMonitor();
    QSize clientPixelSize() const;
    int screenDpi() const;

    VorlentDataset &m_project;
    const Clock &m_clock;
    PresentationRenderer m_renderer;
    QImage m_frame;
    QTimer *m_clockTimer = nullptr;
    QTime m_lastClockValue{0, 0, 0};
    bool m_hiddenForShow = false;
};
