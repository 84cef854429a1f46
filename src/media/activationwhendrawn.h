#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class KeyboardHint;
class QScreen;
class QWidget;
class QWindow;

/**
 * Gives a window that has just been shown the keyboard, so that the presenter's remote does
 * not speak to nothing.
 *
 * An X window manager may pass over a request made for a window that is not on the screen
 * yet, so the request is made at once and again when the first frame is drawn. A Wayland
 * compositor drops a request for a surface not mapped yet, and Qt spends the launcher's token
 * (XDG_ACTIVATION_TOKEN) on the first request: there the window asks only once its first frame
 * has reached the compositor, with the launcher's token or one of the user's last key or
 * click. Where the compositor still keeps the keyboard elsewhere, the window asks sway through
 * its IPC, and where that cannot be, a hint on the laptop tells the presenter to click.
 */
class ActivationWhenDrawn : public QObject
{
    Q_OBJECT

public:
    enum class Desktop
    {
        X11,
        Wayland,
    };
    static Desktop CurrentDesktop();

    // How long the compositor may take to give the keyboard before the next way is tried.
    static constexpr std::chrono::milliseconds kAnswerTime{300};

    explicit ActivationWhenDrawn(QWidget &window, Desktop desktop = CurrentDesktop(),
                                 std::chrono::milliseconds answerTime = kAnswerTime);
    ~ActivationWhenDrawn() override;

    // The window has been shown (again) and wants the keyboard.
    void request();
    // Called at the end of the window's paint.
    void frameDrawn();

    bool hintShown() const;

protected:
    virtual void askForKeyboard();
    // True when the compositor was told to give our window the keyboard.
    virtual bool focusThroughCompositor();
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onFrameShown();
    void onAnswerTimeout();
    void onFocusWindowChanged(QWindow *focused);
    void onScreenChanged();

private:
    void hideHint();
    void logWhereShown() const;

    QWidget &m_window;
    Desktop m_desktop;
    QTimer m_afterFrameTimer;
    QTimer m_answerTimer;
    std::unique_ptr<KeyboardHint> m_hint;
    QString m_chosenScreen; // where the window was placed before it was shown
    bool m_pending = false;
    bool m_askedCompositor = false;
};
