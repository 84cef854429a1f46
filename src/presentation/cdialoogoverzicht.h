#pragma once

#include "presentation/messageboxsink.h"
#include "presentation/presentationkeys.h"
#include "presentation/presentationrenderer.h"
#include "presentation/screenlayout.h"

#include <QByteArray>
#include <QPoint>
#include <QWidget>

#include <optional>

class Clock;
class MessageSink;
struct Playback;
class QTimer;
class TokenClock;
class VorlentDataset;

/**
 * The preview: the presentation screen in a small frameless window at the top-left corner of
 * the primary monitor, a NoemerPreviewVenster-th of its size, so that an evening can be tried
 * out beside the editor without the projector. It paints through the same renderer as the
 * presentation window (with the preview's rules), keeps its own layout and click areas, and
 * answers to the presenter's keys and clicks. It arms no watch, hide, pointer or capture timer
 * of its own: the editor watches the series started here. Dragging it anywhere moves it; the
 * place survives hiding, and the editor stores it for the next run.
 */
class CDialoogOverzicht : public QWidget
{
    Q_OBJECT

public:
    // storedPlacement: Qt's saved geometry of an earlier run, empty for the default place.
    // Without messages, the information box is a message box over this window.
    CDialoogOverzicht(VorlentDataset &project, Playback &playback,
                      const QByteArray &storedPlacement, MessageSink *messages = nullptr,
                      QWidget *parent = nullptr);

    // The editor's preview button: fonts made anew for the window's size, then shown.
    void open();
    // What the editor stores when it closes: the window's place while it is shown, else
    // nothing, so that the next run starts in the default place.
    QByteArray placementToStore() const;
    // The portable switch changed how the background's path resolves: load it anew.
    void forgetBackground();

    void setVisible(bool visible) override;

    const ScreenLayout &screenLayout() const { return m_layout; }
    const PresentationRenderer &renderer() const { return m_renderer; }
    bool clockRunning() const;

signals:
    // B or the close text: the editor hides the preview, or closes with saving when it runs
    // the evening by itself.
    void previewClosed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private slots:
    void onAutoNextTick();

private:
    void execute(const PresentationAction &action);
    void startRow(int index);
    bool handleClick(const QPoint &pixel);
    void startDrag(const QMouseEvent &event);
    void takeFocus();
    void placeWindow();

    VorlentDataset &m_project;
    Playback &m_playback;
    const Clock &m_clock;
    PresentationRenderer m_renderer;
    MessageBoxSink m_messageBoxes;
    MessageSink &m_messages;
    ScreenLayout m_layout;
    TokenClock *m_tokenClock;
    QTimer *m_autoNextTimer;
    QByteArray m_placement;
    std::optional<QPoint> m_dragOffset; // while the window follows the mouse by itself
};
