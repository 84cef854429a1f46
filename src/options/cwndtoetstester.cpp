#include "options/cwndtoetstester.h"

#include "platform/virtualkeymapping.h"
#include "project/texts.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int kFrameWidth = 10;
const QColor kFrameColour(150, 150, 150);
const QColor kPromptColour(200, 200, 200);

// Keys with Alt, and F10, are the desktop's (its menus); a key without a code cannot be
// stored as an own key, so the panel keeps waiting for one that can.
bool belongsToTheDesktop(const QKeyEvent &event)
{
    return event.modifiers().testFlag(Qt::AltModifier) || event.key() == Qt::Key_Alt ||
           event.key() == Qt::Key_F10;
}

} // namespace

CWndToetsTester::CWndToetsTester() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Vorlent"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Modal over the modal own-keys dialog: a dialog run with exec() would otherwise block
    // every other window, this one included.
    setWindowModality(Qt::ApplicationModal);
}

void CWndToetsTester::CaptureKey(const QRect &screenRect)
{
    CapturedKey = 0;
    m_keyFlags = 0;
    m_target = screenRect;
    setGeometry(m_target);
    show();
    raise();
    activateWindow();
    setFocus();
}

QImage CWndToetsTester::renderPanel(const QSize &size, const QString &prompt, const QFont &font)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(QPen(kFrameColour, kFrameWidth));
    painter.setBrush(Qt::black);
    const QRect client(QPoint(0, 0), size);
    painter.drawRect(client);
    painter.drawLine(client.topLeft(), client.bottomRight());
    painter.drawLine(client.bottomLeft(), client.topRight());
    painter.drawEllipse(client);

    painter.setFont(font);
    painter.setPen(kPromptColour);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::black);
    painter.drawText(client, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, prompt);
    return image;
}

bool CWndToetsTester::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key is for the panel, none for a shortcut of another window.
        event->accept();
        return true;
    case QEvent::KeyPress:
        // Tab and Backtab would otherwise move the focus instead of arriving as keys.
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void CWndToetsTester::keyPressEvent(QKeyEvent *event)
{
    if (belongsToTheDesktop(*event))
        return;
    const WindowsKeyPress key = TranslateToWindowsKey(NativeKeyPress::fromEvent(*event));
    if (key.virtualKey == 0)
        return;
    CapturedKey = quint32(key.virtualKey);
    m_keyFlags = quint32(key.flags);
    hide();
}

void CWndToetsTester::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        hide();
}

void CWndToetsTester::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, renderPanel(size(), Texts::text(TextId::PressKeyPrompt), font()));
}
