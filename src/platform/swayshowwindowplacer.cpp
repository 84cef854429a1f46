#include "platform/swayshowwindowplacer.h"

#include "platform/logging.h"
#include "platform/processtree.h"
#include "platform/swaytree.h"

#include <QTimer>

#include <unistd.h>

namespace {

constexpr int kLookIntervalMs = 100;
// As for the X display: a window of another process counts only this soon, as an application
// that runs once per desktop opens the file in its running instance.
constexpr qint64 kOtherProcessWindowMs = 5000;
constexpr qint64 kLongestSearchMs = 60000;
// Looks after a request before the window is taken to be where it stays (a player that makes
// itself full screen as it opens may undo the move in the meantime); it is asked a few times.
constexpr int kSettleLooks = 5;
constexpr int kMostRequests = 3;

// sway's command language: a name in double quotes, with no quote of its own in it.
QString quoted(QString name)
{
    name.remove(u'"');
    return u'"' + name + u'"';
}

} // namespace

SwayShowWindowPlacer::SwayShowWindowPlacer(SwayIpc ipc)
    : m_ipc(std::move(ipc)), m_lookTimer(new QTimer(this))
{
    m_lookTimer->setInterval(kLookIntervalMs);
    connect(m_lookTimer, &QTimer::timeout, this, &SwayShowWindowPlacer::onLookTick);
}

SwayShowWindowPlacer::~SwayShowWindowPlacer() = default;

void SwayShowWindowPlacer::placeFirstWindow(qint64 pid, const QRect &monitor)
{
    m_search.reset();
    m_lookTimer->stop();
    if (monitor.isEmpty())
        return;
    const std::optional<QByteArray> reply = m_ipc.request(SwayIpc::Message::GetTree);
    if (!reply) {
        qCDebug(lcPlatform) << "sway does not answer: show" << pid << "stays where it opens";
        return;
    }
    Search search;
    search.pid = pid;
    search.monitor = monitor;
    const SwayTree tree = SwayTree::read(*reply);
    search.output = tree.outputFor(monitor);
    if (search.output.isEmpty()) {
        qCDebug(lcPlatform) << "sway has no output at" << monitor << ": show" << pid
                            << "stays where it opens";
        return;
    }
    for (const SwayTree::View &view : tree.views)
        search.before.insert(view.id);
    search.since.start();
    m_search = std::move(search);
    m_lookTimer->start();
}

void SwayShowWindowPlacer::onLookTick()
{
    if (!m_search)
        return;
    if (m_search->since.elapsed() >= kLongestSearchMs) {
        qCDebug(lcPlatform) << "show" << m_search->pid
                            << (m_search->window ? "was not placed" : "opened no window");
        finish();
        return;
    }
    // A compositor that does not answer this time may the next.
    const std::optional<QByteArray> reply = m_ipc.request(SwayIpc::Message::GetTree);
    if (!reply)
        return;
    const SwayTree tree = SwayTree::read(*reply);
    if (m_search->window == 0)
        findWindow(tree);
    else
        checkPlaced(tree);
}

void SwayShowWindowPlacer::findWindow(const SwayTree &tree)
{
    Search &search = *m_search;
    const qint64 elapsed = search.since.elapsed();
    const qint64 ownPid = qint64(getpid());
    qint64 ofTheShow = 0;
    qint64 otherNew = 0;
    for (const SwayTree::View &view : tree.views) {
        if (search.before.count(view.id) || view.pid == ownPid || view.dialog)
            continue;
        if (IsWithinProcessTree(view.pid, search.pid)) {
            ofTheShow = view.id;
            break;
        }
        if (otherNew == 0 && elapsed < kOtherProcessWindowMs)
            otherNew = view.id;
    }
    search.window = ofTheShow != 0 ? ofTheShow : otherNew;
    if (search.window != 0) {
        qCDebug(lcPlatform) << "show" << search.pid << "window" << search.window << "goes to"
                            << search.output << "after" << elapsed << "ms";
        const SwayTree::View *view = tree.view(search.window);
        if (view->output == search.output && view->fullscreen && view->focused) {
            qCDebug(lcPlatform) << "show" << search.pid << "is full screen on" << view->output
                                << "by itself";
            finish();
            return;
        }
        request(*view);
    }
}

void SwayShowWindowPlacer::checkPlaced(const SwayTree &tree)
{
    Search &search = *m_search;
    const SwayTree::View *view = tree.view(search.window);
    if (!view) {
        qCDebug(lcPlatform) << "show" << search.pid << "window" << search.window
                            << "closed before it was placed";
        finish();
        return;
    }
    if (++search.looksSinceRequest < kSettleLooks)
        return;
    const bool placed = view->output == search.output && view->fullscreen;
    if (!placed && search.requests < kMostRequests) {
        request(*view);
        return;
    }
    // Where it really went: what a presenter looking at an empty projector needs to know.
    qCDebug(lcPlatform) << "show" << search.pid << "window" << search.window << "is on"
                        << view->output << (view->fullscreen ? "full screen" : "not full screen")
                        << "after" << search.requests << "requests";
    finish();
}

void SwayShowWindowPlacer::request(const SwayTree::View &view)
{
    Search &search = *m_search;
    ++search.requests;
    search.looksSinceRequest = 0;
    // Criteria hold for every command up to the end of the line. A window full screen on
    // another output leaves full screen first, so that the move takes it and not its place.
    const bool there = view.output == search.output;
    QStringList commands;
    if (!there) {
        if (view.fullscreen)
            commands << QStringLiteral("fullscreen disable");
        commands << QStringLiteral("move container to output %1").arg(quoted(search.output));
    }
    commands << QStringLiteral("focus");
    if (!there || !view.fullscreen)
        commands << QStringLiteral("fullscreen enable");
    const QString command = QStringLiteral("[con_id=%1] %2")
                                .arg(search.window)
                                .arg(commands.join(QStringLiteral(", ")));
    if (!m_ipc.runCommand(command))
        qCDebug(lcPlatform) << "sway did not do all of" << command;
}

void SwayShowWindowPlacer::finish()
{
    m_search.reset();
    m_lookTimer->stop();
}
