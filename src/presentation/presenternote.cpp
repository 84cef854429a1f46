/*
 * Shows recent messages as one stacked text in a frameless window that refuses focus; a new
 * message restarts a single-shot timer, whose timeout hides the window and empties the list the
 * text is built from.
 */
#include "presentation/presenternote.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int kShownMs = 12000;
constexpr int kLinesKept = 3;
constexpr int kMarginPixels = 24;
constexpr int kWidestPixels = 560;

} // namespace

PresenterNote::PresenterNote()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      m_text(new QLabel(this)), m_hideTimer(new QTimer(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("presenterNote"));
    auto *layout = new QHBoxLayout(this);
    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);
    layout->addWidget(icon);
    m_text->setWordWrap(true);
    m_text->setMaximumWidth(kWidestPixels);
    layout->addWidget(m_text);
    m_hideTimer->setObjectName(QStringLiteral("noteTimer"));
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(kShownMs);
    connect(m_hideTimer, &QTimer::timeout, this, &PresenterNote::onShownLongEnough);
}

void PresenterNote::showNote(const QString &text, QScreen *screen)
{
    m_lines.append(text);
    // The oldest messages go first: a fourth one while the note is showing leaves the second to
    // the fourth.
    while (m_lines.size() > kLinesKept)
        m_lines.removeFirst();
    m_text->setText(m_lines.join(QStringLiteral("\n\n")));
    // The size must fit the new text before the move below, which subtracts width and height from
    // the screen's corner.
    adjustSize();
    if (screen) {
        setScreen(screen);
        const QRect area = screen->availableGeometry();
        move(area.right() - width() - kMarginPixels, area.bottom() - height() - kMarginPixels);
    }
    show();
    // Starting a running timer begins its 12 seconds again, so older messages stay as long as the
    // newest.
    m_hideTimer->start();
}

QString PresenterNote::text() const
{
    return m_text->text();
}

void PresenterNote::onShownLongEnough()
{
    hide();
    // Without this the next note would bring back messages that had already gone.
    m_lines.clear();
}
