#pragma once

#include <QDBusAbstractInterface>
#include <QVariantMap>

/**
 * One request object of the desktop portal (org.freedesktop.portal.Request): the portal
 * answers a call through the Response signal of the object whose path the call names. Made
 * before the call, so that an answer that comes at once is not missed.
 */
class PortalRequest : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    PortalRequest(const QString &path, const QDBusConnection &bus, QObject *parent = nullptr);

    // Tells the portal the answer is no longer wanted.
    void close();

Q_SIGNALS:
    // response: 0 done, 1 cancelled, 2 ended otherwise; results: what the call gives.
    void Response(uint response, const QVariantMap &results);
};
