// The conversation with sway over its socket, against a small server of the test's own that
// answers as sway does, in pieces, wrongly or not at all.
#include "platform/swayipc.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// How the server treats its one request. Whole and InPieces carry a valid frame; with the others
// the client must end up without a reply.
enum class Answer
{
    Whole,
    InPieces,
    Silent,
    WrongMagic,
    WrongType,
    CutOff,
};

// Six bytes of magic, then payload length and type as two 32-bit numbers in the machine's byte
// order, then the payload: "[]" makes a frame of 16 bytes.
QByteArray Frame(const QByteArray &magic, quint32 type, const QByteArray &payload)
{
    QByteArray frame = magic;
    const quint32 header[] = {quint32(payload.size()), type};
    frame.append(reinterpret_cast<const char *>(header), sizeof(header));
    return frame + payload;
}

// Listens on a socket in a folder of its own and answers one request the way it is told to.
class FakeSway
{
public:
    FakeSway(Answer answer, QByteArray reply) : m_answer(answer), m_reply(std::move(reply))
    {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath());
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
            ::listen(m_listener, 1) != 0)
            qFatal("the fake sway cannot listen");
        // Started only after listen() succeeded, so a client may connect as soon as the
        // constructor returns; it waits in the backlog until serve() accepts.
        m_thread = std::thread([this] { serve(); });
    }
    // The shutdown wakes an accept() that no client ever reached, otherwise join() would wait
    // forever. The descriptor is closed only after the thread that uses it has ended.
    ~FakeSway()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

    QString socketPath() const { return m_folder.filePath(QStringLiteral("sway-ipc.sock")); }
    // Ask only after the request has returned: serve() fills this on its own thread, before it
    // answers.
    QByteArray received() const { return m_received; }

private:
    void serve()
    {
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        char buffer[4096];
        const ssize_t read = ::recv(connection, buffer, sizeof(buffer), 0);
        if (read > 0)
            m_received = QByteArray(buffer, read);
        // The type starts at byte 10, after magic and length, and its lowest byte comes first on a
        // little-endian machine. The reply has to repeat it; a request shorter than the 14-byte
        // header counts as type 0.
        const quint32 type = m_received.size() >= 14 ? quint32(uchar(m_received[10])) : 0;
        switch (m_answer) {
        case Answer::Whole:
            send(connection, Frame("i3-ipc", type, m_reply));
            break;
        case Answer::InPieces: {
            const QByteArray frame = Frame("i3-ipc", type, m_reply);
            // Apart in time, so that the client reads them as separate pieces.
            for (qsizetype at = 0; at < frame.size(); at += 5) {
                send(connection, frame.mid(at, 5));
                std::this_thread::sleep_for(2ms);
            }
            break;
        }
        // The connection stays open, so that the client's timeout ends the call and not an end of
        // stream.
        case Answer::Silent:
            // Says nothing until the client gives up and hangs up.
            while (::recv(connection, buffer, sizeof(buffer), 0) > 0) {
            }
            break;
        case Answer::WrongMagic:
            send(connection, Frame("x3-ipc", type, m_reply));
            break;
        case Answer::WrongType:
            send(connection, Frame("i3-ipc", type + 1, m_reply));
            break;
        case Answer::CutOff:
            // The header still announces the full length, but the stream ends two bytes short of
            // it.
            send(connection, Frame("i3-ipc", type, m_reply).chopped(2));
            break;
        }
        ::close(connection);
    }
    static void send(int connection, const QByteArray &data)
    {
        // With MSG_NOSIGNAL a client that has already hung up makes send() fail, where SIGPIPE
        // would end the whole test process.
        if (::send(connection, data.constData(), size_t(data.size()), MSG_NOSIGNAL) < 0)
            qWarning("the fake sway could not answer");
    }

    // Outlives the destructor's body, so the socket's folder is removed only after the thread has
    // ended.
    QTemporaryDir m_folder;
    Answer m_answer;
    QByteArray m_reply;
    QByteArray m_received;
    int m_listener = -1;
    std::thread m_thread;
};

} // namespace

class TestSwayIpc : public QObject
{
    Q_OBJECT

private slots:
    void aRequestIsFramedAsSwayReadsIt()
    {
        FakeSway sway(Answer::Whole, "[]");
        const SwayIpc ipc(sway.socketPath());
        QVERIFY(ipc.request(SwayIpc::Message::RunCommand, "[pid=7] focus"));
        QCOMPARE(sway.received(), Frame("i3-ipc", 0, "[pid=7] focus"));
    }

    void theReplyIsReadOnlyWhenWholeAndSound_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("replied");
        QTest::newRow("whole") << Answer::Whole << true;
        QTest::newRow("in pieces") << Answer::InPieces << true;
        QTest::newRow("another protocol") << Answer::WrongMagic << false;
        QTest::newRow("the reply to another message") << Answer::WrongType << false;
        QTest::newRow("cut off") << Answer::CutOff << false;
    }
    void theReplyIsReadOnlyWhenWholeAndSound()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, replied);
        const QByteArray tree = R"({"type": "root", "nodes": []})";
        FakeSway sway(answer, tree);
        const SwayIpc ipc(sway.socketPath(), 2000ms);
        const std::optional<QByteArray> reply = ipc.request(SwayIpc::Message::GetTree);
        // A mismatch leaves the test here, so the reply below is dereferenced only when there is
        // one.
        QCOMPARE(reply.has_value(), replied);
        if (replied)
            QCOMPARE(*reply, tree);
    }

    void aSilentCompositorHoldsTheCallerOnlyUntilTheTimeout()
    {
        FakeSway sway(Answer::Silent, {});
        const SwayIpc ipc(sway.socketPath(), 50ms);
        QElapsedTimer clock;
        clock.start();
        // The server's loop ends only when the client closes the connection; if it stayed open,
        // the join in FakeSway's destructor would hang.
        QVERIFY(!ipc.request(SwayIpc::Message::GetTree));
        // Twenty times the timeout, which leaves room for a slow machine.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    }

    void withoutSwayNothingIsAsked_data()
    {
        QTest::addColumn<QString>("socketPath");
        QTest::newRow("no SWAYSOCK") << QString();
        QTest::newRow("no socket there") << QStringLiteral("/nonexistent/sway-ipc.sock");
        // A Unix socket address holds 108 bytes of path on Linux, so 200 characters cannot fit.
        QTest::newRow("a path too long for a socket") << QString(200, u'x');
    }
    void withoutSwayNothingIsAsked()
    {
        QFETCH(QString, socketPath);
        const SwayIpc ipc(socketPath);
        // available() tells only whether a path was given: it is true even for the missing socket
        // and the overlong path, where the request then fails.
        QCOMPARE(ipc.available(), !socketPath.isEmpty());
        QVERIFY(!ipc.request(SwayIpc::Message::GetTree));
        QVERIFY(!ipc.runCommand(QStringLiteral("focus")));
    }

    void aCommandSucceedsOnlyWhenSwaySaysEachPartDid_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("one success") << QByteArray(R"([{"success": true}])") << true;
        QTest::newRow("two successes")
            << QByteArray(R"([{"success": true}, {"success": true}])") << true;
        QTest::newRow("the second refused")
            << QByteArray(R"([{"success": true}, {"success": false, "error": "No matching node"}])")
            << false;
        // An empty list holds no refusal either, so looking for refusals alone would take it for a
        // success.
        QTest::newRow("nothing ran") << QByteArray("[]") << false;
        QTest::newRow("not JSON") << QByteArray("success") << false;
    }
    void aCommandSucceedsOnlyWhenSwaySaysEachPartDid()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, succeeded);
        // The frame is always sound here, so the JSON inside alone decides the result.
        FakeSway sway(Answer::Whole, reply);
        QCOMPARE(SwayIpc(sway.socketPath(), 2000ms).runCommand("[pid=7] focus"), succeeded);
    }
};

QTEST_GUILESS_MAIN(TestSwayIpc)
#include "tst_swayipc.moc"
