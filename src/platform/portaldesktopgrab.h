#pragma once

#include "platform/desktopgrab.h"

#include <QDBusConnection>
#include <QDeadlineTimer>

#include <functional>
#include <map>

class PortalRequest;
class QDBusPendingCallWatcher;
class QTimer;

// The part of a picture of the whole desktop that shows area. desktop covers desktopArea
// (logical coordinates) in its own pixels, more of them on a scaled desktop; null where area
// does not lie inside the picture.
QImage PictureOfArea(const QImage &desktop, const QRect &desktopArea, const QRect &area);

// The logical rectangle all screens of the application cover together.
QRect ApplicationDesktopArea();

/**
 * The desktop through the desktop portal's Screenshot (non-interactive), the one way a Wayland
 * client gets a picture of the screen: each grab asks the portal for a picture of the whole
 * desktop, reads the file it answers with, removes that file and cuts the area out.
 */
class PortalDesktopGrab : public DesktopGrab
{
    Q_OBJECT

public:
    // desktopArea: what the portal's picture covers, asked at each answer.
    PortalDesktopGrab(const QDBusConnection &bus, std::function<QRect()> desktopArea,
                      int answerTimeoutMs, QObject *parent = nullptr);
    ~PortalDesktopGrab() override;

    int grab(const QRect &area) override;

private slots:
    void onAnswerTimeout();

private:
    struct Pending
    {
        QRect area;
        PortalRequest *request = nullptr;
        QDeadlineTimer deadline;
    };

    void listen(int request, const QString &path);
    void onCallFinished(int request, QDBusPendingCallWatcher *call);
    void onResponse(int request, uint response, const QVariantMap &results);
    void finish(int request, const QImage &picture, GrabFailure failure);
    void failLater(int request, GrabFailure failure);
    void armAnswerTimer();

    QDBusConnection m_bus;
    std::function<QRect()> m_desktopArea;
    int m_answerTimeoutMs;
    QTimer *m_answerTimer;
    std::map<int, Pending> m_pending;
    int m_lastRequest = 0;
};
