/*
 * Binds a D-Bus interface object to one request path; close sends its call without waiting for a
 * reply.
 */
#include "platform/portalrequest.h"

#include "platform/portalnames.h"

PortalRequest::PortalRequest(const QString &path, const QDBusConnection &bus, QObject *parent)
    : QDBusAbstractInterface(QLatin1String(PortalNames::kService), path,
                             PortalNames::kRequestInterface, bus, parent)
{
}

void PortalRequest::close()
{
    asyncCall(QStringLiteral("Close"));
}
