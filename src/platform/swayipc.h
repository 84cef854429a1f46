#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

/**
 * A short conversation with sway (or i3) over its IPC socket: one request, one reply. It
 * waits at most the given time in all, so that a compositor that hangs costs the event loop
 * no more than a glance; a missing, silent or garbled compositor gives no reply.
 */
class SwayIpc
{
public:
    enum class Message : quint32
    {
        RunCommand = 0,
        GetTree = 4,
    };

    static constexpr std::chrono::milliseconds kDefaultTimeout{100};

    // socketPath empty: sway is not the session's compositor (or does not say where it is).
    explicit SwayIpc(QString socketPath = qEnvironmentVariable("SWAYSOCK"),
                     std::chrono::milliseconds timeout = kDefaultTimeout);

    bool available() const { return !m_socketPath.isEmpty(); }

    // The reply's payload, or nothing when sway could not be asked or did not answer in time.
    std::optional<QByteArray> request(Message message, const QByteArray &payload = {}) const;

    // True when sway ran each of the commands of a line (criteria and commands separated by
    // commas or semicolons) and said each succeeded.
    bool runCommand(const QString &command) const;

private:
    QString m_socketPath;
    std::chrono::milliseconds m_timeout;
};
