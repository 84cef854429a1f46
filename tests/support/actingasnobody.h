#pragma once

#include <QtGlobal>

#include <unistd.h>

/**
 * Root reads and writes where permissions forbid it, so a test run as root acts as the user
 * "nobody" while it lasts; as any other user it changes nothing. Only the effective user
 * changes: what asks for the effective user's rights (open, faccessat with AT_EACCESS) sees
 * nobody's.
 */
class ActingAsNobody
{
public:
    ActingAsNobody() : m_switched(geteuid() == 0 && seteuid(kNobody) == 0) {}
    ~ActingAsNobody()
    {
        if (m_switched && seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    ActingAsNobody(const ActingAsNobody &) = delete;
    ActingAsNobody &operator=(const ActingAsNobody &) = delete;

    bool failed() const { return geteuid() == 0; }

    static constexpr uid_t kNobody = 65534;

private:
    bool m_switched;
};
