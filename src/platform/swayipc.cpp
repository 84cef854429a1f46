/*
 * Speaks the i3 IPC protocol over a Unix socket, with a fresh connection for each request. request
 * connects, sends one frame, reads a reply header of fixed size and then as many bytes as that
 * header announces; runCommand builds on it and judges the JSON that comes back. The socket does
 * not block: the helpers try a call first and wait in poll only when it cannot go on, all against
 * one shared deadline.
 */
#include "platform/swayipc.h"

#include "platform/logging.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
// Six bytes of magic without a terminating zero, then the payload's length and the message type: 6
// + 2 * 4 = 14 bytes.
constexpr qsizetype kHeaderSize = sizeof(kMagic) + 2 * sizeof(quint32);
// A tree of many windows is a few hundred kilobytes; anything far beyond is not sway talking.
constexpr quint32 kLargestReply = 64 * 1024 * 1024;

// Owns the descriptor, so that each early return in request closes it. It is close-on-exec, which
// keeps it out of programs started meanwhile.
class Socket
{
public:
    Socket() : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// True means only that poll reported something, which may be an error or a hang-up; the caller's
// next call on the socket finds out which.
bool WaitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        // Worked out anew on each round, so that signals interrupting poll do not lengthen the
        // wait. The cap of 60000 ms keeps the value within an int.
        const int remaining = int(qMin<qint64>(deadline.remainingTime(), 1000 * 60));
        const int ready = ::poll(&entry, 1, remaining);
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool Connect(int fd, const QByteArray &path, const QDeadlineTimer &deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path is refused too, as a byte must remain for the terminating zero
    // that the cleared struct supplies.
    if (path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0)
        return true;
    if (errno != EINPROGRESS && errno != EAGAIN)
        return false;
    if (!WaitFor(fd, POLLOUT, deadline))
        return false;
    // A connection that failed in the background also wakes poll; the socket's pending error tells
    // the two apart.
    int error = 0;
    socklen_t length = sizeof(error);
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool SendAll(int fd, const QByteArray &data, const QDeadlineTimer &deadline)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL makes a connection closed by the other side an EPIPE error here, where
        // SIGPIPE would by default end the program.
        const ssize_t written =
            ::send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN)
            return false;
        if (!WaitFor(fd, POLLOUT, deadline))
            return false;
    }
    return true;
}

// Fills the buffer completely or fails: a stream may deliver 14 bytes as 6 and 8, and an end of
// stream before the last byte counts as failure. A size of 0 succeeds without reading.
bool ReceiveAll(int fd, char *into, qsizetype size, const QDeadlineTimer &deadline)
{
    qsizetype received = 0;
    while (received < size) {
        const ssize_t read = ::recv(fd, into + received, size_t(size - received), 0);
        if (read > 0) {
            received += read;
            continue;
        }
        if (read == 0)
            return false;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return false;
        if (!WaitFor(fd, POLLIN, deadline))
            return false;
    }
    return true;
}

} // namespace

SwayIpc::SwayIpc(QString socketPath, std::chrono::milliseconds timeout)
    : m_socketPath(std::move(socketPath)), m_timeout(timeout)
{
}

std::optional<QByteArray> SwayIpc::request(Message message, const QByteArray &payload) const
{
    if (!available())
        return std::nullopt;
    // One budget for connecting, sending and receiving: of 100 ms, 30 spent on connecting leave 70
    // for the rest.
    const QDeadlineTimer deadline(m_timeout);
    const Socket socket;
    if (socket.fd() < 0 || !Connect(socket.fd(), QFile::encodeName(m_socketPath), deadline)) {
        qCDebug(lcPlatform) << "sway's socket" << m_socketPath << "does not answer";
        return std::nullopt;
    }

    QByteArray frame(kMagic, sizeof(kMagic));
    const quint32 header[] = {quint32(payload.size()), quint32(message)};
    frame.append(reinterpret_cast<const char *>(header), sizeof(header));
    frame.append(payload);

    char replyHeader[kHeaderSize];
    if (!SendAll(socket.fd(), frame, deadline) ||
        !ReceiveAll(socket.fd(), replyHeader, kHeaderSize, deadline)) {
        qCDebug(lcPlatform) << "sway did not answer within" << m_timeout.count() << "ms";
        return std::nullopt;
    }
    // Copied out because the fields start at byte 6, which is not aligned for a quint32. The
    // protocol uses the machine's own byte order, so nothing is swapped.
    quint32 replyFields[2];
    std::memcpy(replyFields, replyHeader + sizeof(kMagic), sizeof(replyFields));
    // Checked before the length is used to allocate the reply. An ordinary reply carries the type
    // of its request.
    if (std::memcmp(replyHeader, kMagic, sizeof(kMagic)) != 0 || replyFields[0] > kLargestReply ||
        replyFields[1] != quint32(message)) {
        qCDebug(lcPlatform) << "sway's socket" << m_socketPath << "does not speak its protocol";
        return std::nullopt;
    }
    QByteArray reply(qsizetype(replyFields[0]), Qt::Uninitialized);
    if (!ReceiveAll(socket.fd(), reply.data(), reply.size(), deadline)) {
        qCDebug(lcPlatform) << "sway's reply was cut off";
        return std::nullopt;
    }
    return reply;
}

bool SwayIpc::runCommand(const QString &command) const
{
    const std::optional<QByteArray> reply = request(Message::RunCommand, command.toUtf8());
    if (!reply)
        return false;
    const QJsonArray results = QJsonDocument::fromJson(*reply).array();
    if (results.isEmpty())
        return false;
    for (const QJsonValue &result : results) {
        // A result without a "success" field counts as refused. False does not mean that nothing
        // happened: other commands of the line may have taken effect.
        if (!result.toObject().value(QLatin1String("success")).toBool()) {
            qCDebug(lcPlatform) << "sway refused" << command << ":"
                                << result.toObject().value(QLatin1String("error")).toString();
            return false;
        }
    }
    return true;
}
