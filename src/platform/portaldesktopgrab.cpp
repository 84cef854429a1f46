/*
 * Turns each grab into an asynchronous call to the desktop portal and ends it in grabbed or
 * failed, under the id that grab returned. A map holds the requests under way: grab adds an entry
 * and listens for the portal's Response signal before it calls, and finish takes the entry out
 * again. The call's own reply brings only an error or the request's path; the picture's file is
 * named by the signal, then read, removed and cut to the area. One single-shot timer serves all
 * entries and runs to the nearest deadline.
 */
#include "platform/portaldesktopgrab.h"

#include "platform/logging.h"
#include "platform/portalnames.h"
#include "platform/portalrequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

// The portal makes the request object's path from our name on the bus and the token we
// choose, so the answer can be listened for before the call is made.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    // For example, the bus name ":1.42" and the token "vorlent3_0000beef" give a path that ends in
    // "/1_42/vorlent3_0000beef".
    QString sender = bus.baseService();
    if (sender.startsWith(u':'))
        sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

GrabFailure failureOfCall(const QDBusError &error)
{
    // Sorts the errors into nobody there to take the call, nobody answering in time, and
    // everything else, such as denied access, as a refusal.
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::Disconnected:
        return GrabFailure::NoPortal;
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return GrabFailure::NoAnswer;
    default:
        return GrabFailure::Refused;
    }
}

// The picture the portal wrote, which is ours to remove once read: left behind, every
// capture of an evening would pile up in the user's pictures.
QImage takePicture(const QVariantMap &results)
{
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile())
        return {};
    const QString path = uri.toLocalFile();
    const QFileInfo file(path);
    // The path comes from the answer and is deleted below, so a symbolic link or anything but a
    // regular file is left alone and gives a null picture.
    if (!file.isFile() || file.isSymLink())
        return {};
    const QImage picture(path);
    // Removed even when the image could not be decoded; the caller then sees a null picture and
    // reports Unreadable.
    QFile::remove(path);
    return picture;
}

} // namespace

QImage PictureOfArea(const QImage &desktop, const QRect &desktopArea, const QRect &area)
{
    if (desktop.isNull() || desktopArea.isEmpty() || area.isEmpty() || !desktopArea.contains(area))
        return {};
    const double scaleX = double(desktop.width()) / desktopArea.width();
    const double scaleY = double(desktop.height()) / desktopArea.height();
    const QPoint offset = area.topLeft() - desktopArea.topLeft();
    // Both edges are rounded, so monitors side by side share no column and lose none.
    const int left = int(std::lround(offset.x() * scaleX));
    const int top = int(std::lround(offset.y() * scaleY));
    const int right = int(std::lround((offset.x() + area.width()) * scaleX));
    const int bottom = int(std::lround((offset.y() + area.height()) * scaleY));
    // QRect's corner constructor takes the last pixel inside, hence the minus one. With 3840
    // pixels for a desktop 2560 wide the scale is 1.5: an area at x 1280, 1280 wide, gives left
    // 1920 and right 3840, so columns 1920 to 3839.
    const QRect pixels(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (pixels.isEmpty() || !desktop.rect().contains(pixels))
        return {};
    return desktop.copy(pixels);
}

QRect ApplicationDesktopArea()
{
    // Stays null without a QGuiApplication or screens, and PictureOfArea then returns a null
    // picture.
    QRect area;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        for (const QScreen *screen : QGuiApplication::screens())
            area |= screen->geometry();
    }
    return area;
}

PortalDesktopGrab::PortalDesktopGrab(const QDBusConnection &bus, std::function<QRect()> desktopArea,
                                     int answerTimeoutMs, QObject *parent)
    : DesktopGrab(parent), m_bus(bus), m_desktopArea(std::move(desktopArea)),
      m_answerTimeoutMs(answerTimeoutMs), m_answerTimer(new QTimer(this))
{
    m_answerTimer->setObjectName(QStringLiteral("answerTimer"));
    m_answerTimer->setSingleShot(true);
    connect(m_answerTimer, &QTimer::timeout, this, &PortalDesktopGrab::onAnswerTimeout);
}

PortalDesktopGrab::~PortalDesktopGrab()
{
    // Requests still open are withdrawn without emitting failed. An entry has no request object
    // when the bus was not connected.
    for (auto &[request, pending] : m_pending) {
        if (pending.request)
            pending.request->close();
    }
}

int PortalDesktopGrab::grab(const QRect &area)
{
    const int request = ++m_lastRequest;
    // The entry must exist before listen, which looks it up with at(), and before the timer is
    // armed from the deadlines in the map.
    m_pending[request] = {area, nullptr, QDeadlineTimer(m_answerTimeoutMs)};
    armAnswerTimer();
    if (!m_bus.isConnected()) {
        // Queued, so that the caller has the id in hand before failed is emitted for it.
        failLater(request, GrabFailure::NoPortal);
        return request;
    }
    const QString token = QStringLiteral("vorlent%1_%2")
                              .arg(request)
                              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    listen(request, requestPath(m_bus, token));

    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(PortalNames::kService), QLatin1String(PortalNames::kObject),
        QLatin1String(PortalNames::kScreenshotInterface), QStringLiteral("Screenshot"));
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("interactive"), false},
                              {QStringLiteral("modal"), false}};
    call << QString() << options;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_answerTimeoutMs), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this,
        [this, request](QDBusPendingCallWatcher *finished) { onCallFinished(request, finished); });
    qCDebug(lcPlatform) << "screenshot" << request << "asked of the desktop portal for" << area;
    return request;
}

void PortalDesktopGrab::listen(int request, const QString &path)
{
    Pending &pending = m_pending.at(request);
    // Reached when the portal names another path than the expected one; the old listener goes
    // through deleteLater and the entry keeps only the new one.
    if (pending.request)
        pending.request->deleteLater();
    pending.request = new PortalRequest(path, m_bus, this);
    connect(pending.request, &PortalRequest::Response, this,
            [this, request](uint response, const QVariantMap &results) {
                onResponse(request, response, results);
            });
}

void PortalDesktopGrab::onCallFinished(int request, QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    // The Response signal or the timeout may have finished the request before this reply is
    // handled.
    if (!m_pending.count(request))
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        qCInfo(lcPlatform).noquote()
            << "the desktop portal refused the screenshot:" << reply.error().name()
            << reply.error().message();
        finish(request, {}, failureOfCall(reply.error()));
        return;
    }
    // A portal older than handle_token answers on a path of its own choosing.
    const QString handle = reply.value().path();
    if (handle != m_pending.at(request).request->path())
        listen(request, handle);
}

void PortalDesktopGrab::onResponse(int request, uint response, const QVariantMap &results)
{
    // A finished request's listener lives on until deleteLater takes effect, so a signal can still
    // arrive for an entry that is gone.
    if (!m_pending.count(request))
        return;
    qCDebug(lcPlatform) << "the desktop portal answered screenshot" << request << "with"
                        << response;
    if (response == 1) {
        finish(request, {}, GrabFailure::Cancelled);
        return;
    }
    if (response != 0) {
        finish(request, {}, GrabFailure::Refused);
        return;
    }
    const QImage desktop = takePicture(results);
    if (desktop.isNull()) {
        finish(request, {}, GrabFailure::Unreadable);
        return;
    }
    // The desktop's area is asked for now, not when the grab began, so a change of screens in
    // between counts.
    const QImage picture = PictureOfArea(desktop, m_desktopArea(), m_pending.at(request).area);
    if (picture.isNull()) {
        qCInfo(lcPlatform) << "the portal's picture of" << desktop.size() << "pixels of the desktop"
                           << m_desktopArea() << "does not hold" << m_pending.at(request).area;
        finish(request, {}, GrabFailure::OutsidePicture);
        return;
    }
    finish(request, picture, GrabFailure::NoPicture);
}

// failure: what is told when there is no picture.
void PortalDesktopGrab::finish(int request, const QImage &picture, GrabFailure failure)
{
    const auto found = m_pending.find(request);
    if (found == m_pending.end())
        return;
    if (found->second.request)
        found->second.request->deleteLater();
    // The entry goes before the signal is emitted: a slot may start another grab at once, and a
    // second finish for the same id finds nothing and emits nothing.
    m_pending.erase(found);
    armAnswerTimer();
    if (picture.isNull())
        emit failed(request, failure);
    else
        emit grabbed(request, picture);
}

void PortalDesktopGrab::failLater(int request, GrabFailure failure)
{
    QMetaObject::invokeMethod(
        this, [this, request, failure] { finish(request, {}, failure); }, Qt::QueuedConnection);
}

void PortalDesktopGrab::onAnswerTimeout()
{
    // The ids are collected first because finish erases entries, which would invalidate the
    // iterator of a loop over the map.
    std::vector<int> late;
    for (const auto &[request, pending] : m_pending) {
        if (pending.deadline.hasExpired())
            late.push_back(request);
    }
    for (const int request : late) {
        if (PortalRequest *portalRequest = m_pending.at(request).request)
            portalRequest->close();
        finish(request, {}, GrabFailure::NoAnswer);
    }
    // Also needed when nothing was late: the timer is coarse and may fire a little before the
    // deadline, and being single-shot it would not run again by itself.
    armAnswerTimer();
}

void PortalDesktopGrab::armAnswerTimer()
{
    if (m_pending.empty()) {
        m_answerTimer->stop();
        return;
    }
    // With 300 ms and 1200 ms left the timer runs for 300; a deadline already past counts as 0 and
    // fires on the next pass of the event loop.
    qint64 soonest = m_pending.begin()->second.deadline.remainingTime();
    for (const auto &[request, pending] : m_pending)
        soonest = qMin(soonest, pending.deadline.remainingTime());
    m_answerTimer->start(int(qMax<qint64>(0, soonest)));
}
