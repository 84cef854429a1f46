#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

/**
 * The key capture panel: a dark panel over the own-keys dialog that asks for a key and takes
 * the first one pressed, through the same key mapping as the presentation window, so that a
 * key bound here is the key the presentation recognises. A left or right click cancels.
 *
 * CaptureKey returns at once; the caller polls: while the panel is visible it waits, and once
 * hidden CapturedKey holds the key, or 0 after a cancel. There is one panel per run; closed
 * from outside it is simply hidden, and the next capture shows it again.
 */
class CWndToetsTester : public QWidget
{
    Q_OBJECT

public:
    CWndToetsTester();

    void CaptureKey(const QRect &screenRect);

    // The virtual-key code of the key pressed; 0 while waiting and after a cancel.
    quint32 CapturedKey = 0;
    // The key flags of that press; kept with the key.
    quint32 keyFlags() const { return m_keyFlags; }

    // The whole panel for a client area of the given size, as it is shown.
    static QImage renderPanel(const QSize &size, const QString &prompt, const QFont &font);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    quint32 m_keyFlags = 0;
    QRect m_target;
};
