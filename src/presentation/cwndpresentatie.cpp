#include "presentation/cwndpresentatie.h"

#include "media/cmonitors.h"
#include "project/clock.h"
#include "project/vorlentdataset.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

constexpr int kClockRefreshMs = 100;

} // namespace

CWndPresentatie::CWndPresentatie(VorlentDataset &project, const Clock &clock, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_project(project), m_clock(clock),
      m_renderer(clock, ExecutableBaseName()), m_clockTimer(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Vorlent"));
    // Every pixel is painted from the frame: no background erase, so nothing flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    m_clockTimer->setObjectName(QStringLiteral("clockTimer"));
    m_clockTimer->setInterval(kClockRefreshMs);
    connect(m_clockTimer, &QTimer::timeout, this, &CWndPresentatie::onClockTick);
}

void CWndPresentatie::setDriveSource(const QString &path)
{
    m_renderer.setDriveSource(path);
}

bool CWndPresentatie::PlaceOnMonitor()
{
    moveToChosenMonitor();
    m_renderer.setDpi(screenDpi());
    m_renderer.place(m_project, clientPixelSize());
    showFullScreen();
    activateWindow();
    return true;
}

void CWndPresentatie::setVisible(bool visible)
{
    // The monitor may have changed, or been unplugged, since the window was last shown.
    if (visible && !isVisible())
        moveToChosenMonitor();
    QWidget::setVisible(visible);
}

void CWndPresentatie::moveToChosenMonitor()
{
    const CMonitor monitor = CMonitors().MonitorForId(m_project.MonitorID);
    if (monitor.screen()) {
        create();
        windowHandle()->setScreen(monitor.screen());
    }
    const PixelRect rect = monitor.MonitorRect();
    if (!rect.isEmpty())
        setGeometry(rect.toQRect());
    const QSize client = clientPixelSize();
    if (m_project.ClientRect.width() != client.width())
        m_project.LayoutStale = 1;
    m_project.ClientRect = {0, 0, client.width(), client.height()};
}

QSize CWndPresentatie::clientPixelSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
}

int CWndPresentatie::screenDpi() const
{
    const QScreen *target = screen();
    if (!target)
        return 96;
    return int(std::lround(target->logicalDotsPerInchY() * target->devicePixelRatio()));
}

bool CWndPresentatie::clockRunning() const
{
    return m_clockTimer->isActive();
}

void CWndPresentatie::paintEvent(QPaintEvent *)
{
    m_renderer.setDpi(screenDpi());
    m_frame.setDevicePixelRatio(1.0);
    m_renderer.renderInto(m_frame, m_project, clientPixelSize());
    m_frame.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_frame);

    // Restarting at every paint would starve the clock while keys repeat; keep it running.
    if (!m_renderer.TokensUsed())
        m_clockTimer->stop();
    else if (!m_clockTimer->isActive())
        m_clockTimer->start();
}

void CWndPresentatie::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_X) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CWndPresentatie::onClockTick()
{
    if (m_hiddenForShow)
        return;
    const QTime now = m_clock.now().time();
    const QTime second(now.hour(), now.minute(), now.second());
    if (second == m_lastClockValue)
        return;
    m_lastClockValue = second;
    update();
}
