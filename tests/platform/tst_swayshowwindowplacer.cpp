// Placing a show's window through sway's IPC, against a small sway of the test's own: a desktop
// of two outputs whose windows the test sets and whose commands move them as sway would (or
// not at all, as a player that puts itself back). The search is driven look by look.
#include "platform/swayshowwindowplacer.h"
#include "platform/swaytree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr QRect kLaptop(0, 0, 1920, 1080);
constexpr QRect kProjector(1920, 0, 1280, 720);
const QString kLaptopOutput = QStringLiteral("HEADLESS-1");
const QString kProjectorOutput = QStringLiteral("HEADLESS-2");

struct FakeView
{
    FakeView(qint64 id, qint64 pid, QString output, bool fullscreen, bool focused,
             QString windowType = {})
        : id(id), pid(pid), output(std::move(output)), fullscreen(fullscreen), focused(focused),
          windowType(std::move(windowType))
    {
    }

    qint64 id = 0;
    qint64 pid = 0;
    QString output;
    bool fullscreen = false;
    bool focused = false;
    QString windowType; // an X window's; empty for a Wayland one
};

QJsonObject rectJson(const QRect &rect)
{
    return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

// sway's get_tree as it nests: root, outputs (the scratchpad among them), workspaces, views.
QByteArray treeJson(const QList<FakeView> &views)
{
    QJsonArray outputs;
    outputs.append(QJsonObject{{"type", "output"}, {"name", "__i3"}, {"rect", rectJson({})}});
    for (const auto &[name, rect] :
         {std::pair{kLaptopOutput, kLaptop}, std::pair{kProjectorOutput, kProjector}}) {
        QJsonArray tiled;
        for (const FakeView &view : views) {
            if (view.output != name)
                continue;
            QJsonObject node{{"type", "con"},
                             {"id", view.id},
                             {"pid", view.pid},
                             {"fullscreen_mode", view.fullscreen ? 1 : 0},
                             {"focused", view.focused},
                             {"nodes", QJsonArray()},
                             {"floating_nodes", QJsonArray()}};
            if (!view.windowType.isEmpty())
                node.insert("window_properties", QJsonObject{{"window_type", view.windowType}});
            tiled.append(node);
        }
        const QJsonObject workspace{{"type", "workspace"}, {"nodes", tiled}};
        outputs.append(QJsonObject{{"type", "output"},
                                   {"name", name},
                                   {"rect", rectJson(rect)},
                                   {"nodes", QJsonArray{workspace}}});
    }
    return QJsonDocument(QJsonObject{{"type", "root"}, {"nodes", outputs}}).toJson();
}

// Listens on a socket of its own and answers get_tree and run_command as sway does.
class FakeSway
{
public:
    enum class Obeys
    {
        Always,
        Never, // a player that puts itself back where it was
    };

    explicit FakeSway(Obeys obeys = Obeys::Always) : m_obeys(obeys)
    {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath());
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
            ::listen(m_listener, 8) != 0)
            qFatal("the fake sway cannot listen");
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeSway()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

    QString socketPath() const { return m_folder.filePath(QStringLiteral("sway-ipc.sock")); }
    void setViews(QList<FakeView> views)
    {
        const std::lock_guard lock(m_mutex);
        m_views = std::move(views);
    }
    QList<FakeView> views() const
    {
        const std::lock_guard lock(m_mutex);
        return m_views;
    }
    QStringList commands() const
    {
        const std::lock_guard lock(m_mutex);
        return m_commands;
    }

private:
    void serve()
    {
        for (;;) {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                return;
            answer(connection);
            ::close(connection);
        }
    }
    static bool receive(int connection, char *into, size_t size)
    {
        size_t got = 0;
        while (got < size) {
            const ssize_t read = ::recv(connection, into + got, size - got, 0);
            if (read <= 0)
                return false;
            got += size_t(read);
        }
        return true;
    }
    void answer(int connection)
    {
        char header[14];
        if (!receive(connection, header, sizeof header))
            return;
        quint32 fields[2];
        std::memcpy(fields, header + 6, sizeof fields);
        QByteArray payload(qsizetype(fields[0]), Qt::Uninitialized);
        if (!receive(connection, payload.data(), size_t(payload.size())))
            return;
        QByteArray reply;
        {
            const std::lock_guard lock(m_mutex);
            if (fields[1] == 4) {
                reply = treeJson(m_views);
            } else {
                m_commands.append(QString::fromUtf8(payload));
                run(QString::fromUtf8(payload));
                reply = R"([{"success": true}])";
            }
        }
        QByteArray frame("i3-ipc");
        const quint32 replyHeader[] = {quint32(reply.size()), fields[1]};
        frame.append(reinterpret_cast<const char *>(replyHeader), sizeof replyHeader);
        frame.append(reply);
        if (::send(connection, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) < 0)
            qWarning("the fake sway could not answer");
    }
    void run(const QString &command)
    {
        if (m_obeys == Obeys::Never)
            return;
        const qint64 id = QRegularExpression(QStringLiteral("^\\[con_id=(\\d+)\\]"))
                              .match(command)
                              .captured(1)
                              .toLongLong();
        const QString output =
            QRegularExpression(QStringLiteral("move container to output \"([^\"]+)\""))
                .match(command)
                .captured(1);
        for (FakeView &view : m_views) {
            if (view.id != id)
                continue;
            if (command.contains(QLatin1String("fullscreen disable")))
                view.fullscreen = false;
            if (!output.isEmpty())
                view.output = output;
            if (command.contains(QLatin1String("fullscreen enable")))
                view.fullscreen = true;
            view.focused = command.contains(QLatin1String("focus"));
        }
    }

    QTemporaryDir m_folder;
    Obeys m_obeys;
    mutable std::mutex m_mutex;
    QList<FakeView> m_views;
    QStringList m_commands;
    int m_listener = -1;
    std::thread m_thread;
};

// The looks a search takes at most before it ends, placed or not.
constexpr int kEnoughLooks = 40;

void lookUntilDone(SwayShowWindowPlacer &placer)
{
    for (int look = 0; look < kEnoughLooks && placer.isLooking(); ++look)
        placer.lookNow();
}

} // namespace

class TestSwayShowWindowPlacer : public QObject
{
    Q_OBJECT

    QProcess m_show; // a process of the show's own, so that its window is known by its pid

    qint64 showPid() const { return m_show.processId(); }
    static SwayIpc ipcOf(const FakeSway &sway) { return SwayIpc(sway.socketPath(), 5000ms); }

private slots:
    void initTestCase()
    {
        m_show.start(QStringLiteral("sleep"), {QStringLiteral("300")});
        QVERIFY(m_show.waitForStarted());
    }
    void cleanupTestCase()
    {
        m_show.kill();
        m_show.waitForFinished();
    }

    // However the show's window opens, it ends full screen on the projector with the focus, and
    // sway is asked only what is still missing (a move of a full-screen window would move its
    // place, not the window).
    void theShowsWindowEndsFullScreenOnTheProjector_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("a window on the laptop")
            << kLaptopOutput << false << true
            << QStringList{"[con_id=7] move container to output \"HEADLESS-2\", focus, "
                           "fullscreen enable"};
        QTest::newRow("full screen on the laptop")
            << kLaptopOutput << true << true
            << QStringList{"[con_id=7] fullscreen disable, move container to output "
                           "\"HEADLESS-2\", focus, fullscreen enable"};
        QTest::newRow("a window on the projector")
            << kProjectorOutput << false << false
            << QStringList{"[con_id=7] focus, fullscreen enable"};
        QTest::newRow("full screen on the projector without the keys")
            << kProjectorOutput << true << false << QStringList{"[con_id=7] focus"};
        QTest::newRow("there by itself, as mpv told the output")
            << kProjectorOutput << true << true << QStringList{};
    }
    void theShowsWindowEndsFullScreenOnTheProjector()
    {
        QFETCH(QString, output);
        QFETCH(bool, fullscreen);
        QFETCH(bool, focused);
        QFETCH(QStringList, commands);
        FakeSway sway;
        sway.setViews({{1, 1, kLaptopOutput, false, !focused}});
        SwayShowWindowPlacer placer(ipcOf(sway));
        placer.placeFirstWindow(showPid(), kProjector);
        QVERIFY(placer.isLooking());
        placer.lookNow();
        QCOMPARE(sway.commands(), QStringList{});

        sway.setViews(
            {{1, 1, kLaptopOutput, false, false}, {7, showPid(), output, fullscreen, focused}});
        lookUntilDone(placer);
        QVERIFY(!placer.isLooking());
        QCOMPARE(sway.commands(), commands);
        const FakeView film = sway.views().last();
        QCOMPARE(film.output, kProjectorOutput);
        QVERIFY(film.fullscreen);
        QVERIFY(film.focused);
    }

    // The windows that were there when the show started, our own (the menu coming back) and a
    // dialog the player opens before its window (VLC's first question) are never taken for the
    // show's.
    void onlyTheShowsNewWindowIsMoved()
    {
        FakeSway sway;
        sway.setViews({{1, showPid(), kLaptopOutput, false, true}});
        SwayShowWindowPlacer placer(ipcOf(sway));
        placer.placeFirstWindow(showPid(), kProjector);
        sway.setViews({{1, showPid(), kLaptopOutput, false, true},
                       {3, qint64(getpid()), kProjectorOutput, false, false},
                       {5, showPid(), kLaptopOutput, false, false, QStringLiteral("dialog")},
                       {9, showPid(), kLaptopOutput, false, false, QStringLiteral("normal")}});
        lookUntilDone(placer);
        QCOMPARE(sway.commands().size(), 1);
        QVERIFY2(sway.commands().first().startsWith(QLatin1String("[con_id=9] ")),
                 qPrintable(sway.commands().first()));
    }

    // A player that puts itself back is asked again a few times, then left: the search ends.
    void aWindowThatStaysAwayIsAskedAFewTimesThenLeft()
    {
        FakeSway sway(FakeSway::Obeys::Never);
        SwayShowWindowPlacer placer(ipcOf(sway));
        placer.placeFirstWindow(showPid(), kProjector);
        sway.setViews({{7, showPid(), kLaptopOutput, false, true}});
        lookUntilDone(placer);
        QVERIFY(!placer.isLooking());
        QCOMPARE(sway.commands().size(), 3);
    }

    void nothingIsLookedForWithoutSwayOrItsOutput_data()
    {
        QTest::addColumn<bool>("swayThere");
        QTest::addColumn<QRect>("monitor");
        QTest::newRow("sway does not answer") << false << kProjector;
        QTest::newRow("no output at the monitor") << true << QRect(5000, 0, 800, 600);
        QTest::newRow("no monitor") << true << QRect();
    }
    void nothingIsLookedForWithoutSwayOrItsOutput()
    {
        QFETCH(bool, swayThere);
        QFETCH(QRect, monitor);
        FakeSway sway;
        SwayShowWindowPlacer placer(swayThere ? ipcOf(sway)
                                              : SwayIpc(QStringLiteral("/nonexistent/sway.sock")));
        placer.placeFirstWindow(showPid(), monitor);
        QVERIFY(!placer.isLooking());
    }

    // The monitor is known by its place on the desktop: a scaled projector has more pixels
    // than sway's layout gives it, but the same top-left corner.
    void theOutputIsFoundByTheMonitorsPlace_data()
    {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QString>("output");
        QTest::newRow("the projector") << kProjector << kProjectorOutput;
        QTest::newRow("the projector scaled twice")
            << QRect(1920, 0, 2560, 1440) << kProjectorOutput;
        QTest::newRow("the laptop") << kLaptop << kLaptopOutput;
        QTest::newRow("nowhere") << QRect(-4000, 0, 800, 600) << QString();
    }
    void theOutputIsFoundByTheMonitorsPlace()
    {
        QFETCH(QRect, monitor);
        QFETCH(QString, output);
        const SwayTree tree = SwayTree::read(treeJson({}));
        QCOMPARE(tree.outputFor(monitor), output);
        // sway's scratchpad is no output of the desktop.
        QCOMPARE(tree.outputs.size(), 2);
    }

    void aTreeThatIsNotSwaysHoldsNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not JSON") << QByteArray("i3-ipc");
        QTest::newRow("a list") << QByteArray("[1, 2]");
        QTest::newRow("views without a process")
            << QByteArray(R"({"type": "root", "nodes": [{"type": "con", "id": 4, "nodes": []}]})");
    }
    void aTreeThatIsNotSwaysHoldsNothing()
    {
        QFETCH(QByteArray, json);
        const SwayTree tree = SwayTree::read(json);
        QVERIFY(tree.views.isEmpty());
        QVERIFY(tree.outputs.isEmpty());
    }

    // A tree nested deeper than any real layout is not followed to its bottom: no stack runs out.
    void aTreeNestedBeyondReasonIsCutOff()
    {
        QByteArray json = R"({"type": "con", "id": 1, "pid": 5, "nodes": []})";
        for (int level = 0; level < 500; ++level)
            json = R"({"type": "con", "nodes": [)" + json + "]}";
        const SwayTree tree = SwayTree::read(json);
        QVERIFY(tree.views.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSwayShowWindowPlacer)
#include "tst_swayshowwindowplacer.moc"
