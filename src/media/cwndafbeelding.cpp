#include "media/cwndafbeelding.h"

#include "media/monitorplacement.h"
#include "platform/virtualkeymapping.h"
#include "playback/screenblanker.h"
#include "project/colorref.h"
#include "project/keycommand.h"
#include "project/vorlentdataset.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

CWndAfbeelding::CWndAfbeelding(VorlentDataset &project, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_project(project),
      m_pointer(*this, this)
{
    setWindowTitle(QStringLiteral("Vorlent"));
    // Every pixel comes from the frame: no background erase, so a step never flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Closing the viewer ends a series, never the program, even while the presentation
    // window is hidden for the show.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(&m_frames, &PictureFrameCache::frameReady, this, &CWndAfbeelding::onFrameReady);
}

void CWndAfbeelding::showPicture(const QString &path, const QString &arguments)
{
    m_sequence.start({path}, arguments);
    startViewing();
}

void CWndAfbeelding::showPictureList(const QStringList &paths, const QString &arguments)
{
    if (!m_sequence.start(paths, arguments))
        return;
    startViewing();
}

void CWndAfbeelding::closePictures()
{
    m_pointer.reveal();
    m_pointer.forgetPosition();
    m_opening = false;
    hide();
    // Nothing is kept for the next viewing: a picture may have been changed on disk meanwhile,
    // and the memory belongs to the rest of the evening.
    m_frames.clear();
    m_shownFrame = QImage();
    m_shownPath.clear();
}

void CWndAfbeelding::prepareFirstPicture(const QString &path, const QString &arguments)
{
    // A viewing in progress owns the frames.
    if (isShowing())
        return;
    // Sized for the monitor it will show on, as a start sizes it.
    MoveToMonitor(*this, m_project.MonitorID);
    m_frames.setLayout(currentLayout(ViewerFillMode(arguments)));
    m_frames.keepOnly({path});
    m_frames.prepare({path});
}

void CWndAfbeelding::forgetPreparedPicture()
{
    if (!isShowing())
        m_frames.clear();
}

bool CWndAfbeelding::isShowing() const
{
    return m_opening || isVisible();
}

bool CWndAfbeelding::showsCurrentPicture() const
{
    return !m_shownFrame.isNull() && m_shownPath == m_sequence.currentPath();
}

void CWndAfbeelding::startViewing()
{
    // The frame on screen stays until the new series' first one is ready.
    m_shownPath.clear();
    if (isVisible()) {
        prepareFrames();
        m_pointer.hideNow();
        // It may have been covered since it appeared.
        raise();
        activateWindow();
        return;
    }
    // Placed afresh at every show: the monitor may have been chosen anew or unplugged since.
    // The window is sized before it appears, so the first frame is composed for the screen.
    MoveToMonitor(*this, m_project.MonitorID);
    m_opening = true;
    prepareFrames();
}

void CWndAfbeelding::appear()
{
    m_opening = false;
    m_pointer.hideNow();
    showFullScreen();
    m_activation.request();
}

ViewerFrameLayout CWndAfbeelding::currentLayout(FillMode fillMode) const
{
    const qreal ratio = devicePixelRatioF();
    ViewerFrameLayout layout;
    layout.size = QSize(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    layout.devicePixelRatio = ratio;
    layout.fillMode = fillMode;
    layout.background = m_project.RGB1;
    return layout;
}

void CWndAfbeelding::prepareFrames()
{
    const ViewerFrameLayout layout = currentLayout(m_sequence.fillMode());
    if (layout != m_frames.layout()) {
        m_frames.setLayout(layout);
        m_shownFrame = QImage();
        m_shownPath.clear();
    }
    const QStringList wanted = m_sequence.lookAhead();
    m_frames.keepOnly(wanted);
    // The neighbours wait until the picture on screen is ready: it has the cores to itself.
    const bool currentReady = !m_frames.frame(m_sequence.currentPath()).isNull();
    m_frames.prepare(currentReady ? wanted : wanted.mid(0, 1));
    showReadyFrame();
}

void CWndAfbeelding::showReadyFrame()
{
    const QString path = m_sequence.currentPath();
    const QImage frame = m_frames.frame(path);
    if (frame.isNull())
        return;
    m_shownFrame = frame;
    m_shownPath = path;
    if (m_opening)
        appear();
    else
        update();
}

void CWndAfbeelding::follow(ViewerStep step)
{
    switch (step) {
    case ViewerStep::Stay:
        return;
    case ViewerStep::Close:
        closePictures();
        return;
    case ViewerStep::Show:
        prepareFrames();
        m_pointer.hideNow();
        return;
    }
}

void CWndAfbeelding::onFrameReady(const QString &path)
{
    if (!isShowing() || path != m_sequence.currentPath())
        return;
    showReadyFrame();
    m_frames.prepare(m_sequence.lookAhead());
}

void CWndAfbeelding::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSizeF shown = m_shownFrame.deviceIndependentSize();
    if (m_shownFrame.isNull() || shown.toSize() != size())
        painter.fillRect(rect(), ColorRef::toQColor(m_project.RGB1));
    if (!m_shownFrame.isNull())
        painter.drawImage(QPoint(0, 0), m_shownFrame);
    m_activation.frameDrawn();
}

void CWndAfbeelding::execute(ViewerCommand command)
{
    switch (command) {
    case ViewerCommand::None:
        return;
    case ViewerCommand::Next:
        if (!endsUnseen(m_sequence.nextStep()))
            follow(m_sequence.next());
        return;
    case ViewerCommand::Previous:
        if (!endsUnseen(m_sequence.previousStep()))
            follow(m_sequence.previous());
        return;
    case ViewerCommand::Close:
        closePictures();
        return;
    case ViewerCommand::BlackScreen:
        if (m_blanker)
            m_blanker->toggleBlack(m_project.MonitorID);
        return;
    }
}

bool CWndAfbeelding::endsUnseen(ViewerStep step) const
{
    // Steps faster than the pictures come must not end the series on a picture the audience
    // never saw: that step is not taken, the next one after the picture appeared is. Escape
    // still ends at once.
    return step == ViewerStep::Close && !showsCurrentPicture();
}

void CWndAfbeelding::keyPressEvent(QKeyEvent *event)
{
    const WindowsKeyPress key = TranslateToWindowsKey(NativeKeyPress::fromEvent(*event));
    const ViewerCommand command = ViewerCommandForKey(
        key.virtualKey, event->modifiers(),
        m_project.PresenterEigenToetsen[size_t(KeyCommand::CmdBlackScreen)]);
    if (command == ViewerCommand::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    execute(command);
}

void CWndAfbeelding::mousePressEvent(QMouseEvent *event)
{
    execute(ViewerCommandForButton(event->button()));
}

void CWndAfbeelding::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click is not a step: a double click moves on once.
}

void CWndAfbeelding::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer.moved(event->position().toPoint(), false);
}

bool CWndAfbeelding::isShown() const
{
    return isVisible();
}

void CWndAfbeelding::setPointer(PointerLook look)
{
    if (look == PointerLook::Hidden)
        setCursor(Qt::BlankCursor);
    else
        unsetCursor();
}

void CWndAfbeelding::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        prepareFrames();
}

void CWndAfbeelding::closeEvent(QCloseEvent *event)
{
    // The desktop's close (Alt+F4) ends the viewing as Escape does; the window stays for the
    // next series.
    event->ignore();
    closePictures();
}

bool CWndAfbeelding::focusNextPrevChild(bool)
{
    // Tab is a key like any other here: it moves on.
    return false;
}
