// A film opened as a presentation opens it, in the desktop's mpv with our arguments, on a real X
// display under a window manager: the remote's stop keys end it with the presenter's exit
// status, "." leaves it playing, and a film that plays to its end ends with 0.
#include "platform/defaultapplication.h"
#include "platform/presenterstop.h"
#include "support/windowmanager.h"
#include "support/x11requirements.h"
#include "support/xdotool.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 30000;

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool makeFilm(const QString &path, int seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                  QStringLiteral("testsrc=duration=%1:size=160x120:rate=25").arg(seconds),
                  "-pix_fmt", "yuv420p", path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

} // namespace

class TestX11PlayerStopKeys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    WindowManager m_windowManager;
    qint64 m_player = 0;
    int m_status = -1; // how the player ended: its exit status, or -1 for a signal

    QString ipcPath() const { return m_folder.filePath(QStringLiteral("mpv.socket")); }

    // Opens the film as a full-screen show; the row's arguments keep it silent and let the
    // test ask it whether it plays.
    void startFilm(const QString &film)
    {
        const DefaultApplicationLaunch launched = LaunchWithDefaultApplication(
            film, {QStringLiteral("--ao=null"), QStringLiteral("--input-ipc-server=") + ipcPath()},
            ProcessLauncher::Presentation{true, {}, {}});
        QCOMPARE(launched.outcome, DefaultApplicationLaunch::Outcome::Started);
        QVERIFY(launched.pid > 0);
        m_player = launched.pid;
    }
    bool playerEnded()
    {
        if (m_player == 0)
            return true;
        int status = 0;
        if (::waitpid(pid_t(m_player), &status, WNOHANG) != pid_t(m_player))
            return false;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_player = 0;
        return true;
    }
    QString playerWindow() const
    {
        return Xdotool({"search", "--onlyvisible", "--pid", QString::number(m_player)})
            .section(u'\n', 0, 0);
    }
    // What mpv answers for a property, through its IPC socket; nothing while it does not answer.
    QVariant playerProperty(const char *name) const
    {
        const QByteArray path = QFile::encodeName(ipcPath());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof(address.sun_path))
            return {};
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QByteArray answer;
        if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0) {
            const QByteArray request =
                QByteArray(R"({"command":["get_property",")") + name + "\"]}\n";
            if (::write(socket, request.constData(), size_t(request.size())) == request.size()) {
                pollfd readable{socket, POLLIN, 0};
                char buffer[4096];
                while (!answer.contains('\n') && ::poll(&readable, 1, 5000) > 0) {
                    const ssize_t got = ::read(socket, buffer, sizeof(buffer));
                    if (got <= 0)
                        break;
                    answer.append(buffer, got);
                }
            }
        }
        ::close(socket);
        // Events may come before the reply; the reply is the line with an "error" field.
        for (const QByteArray &line : answer.split('\n')) {
            const QJsonObject reply = QJsonDocument::fromJson(line).object();
            if (reply.contains(QLatin1String("error")))
                return reply.value(QLatin1String("data")).toVariant();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({"xdotool", "openbox", "mpv", "ffmpeg"});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_folder.isValid());
        QVERIFY2(m_windowManager.start(m_folder.filePath(QStringLiteral("openbox"))),
                 qPrintable(m_windowManager.failure()));
        // The system's mpv entry as the default for films, in a desktop of our own. Set before
        // GIO reads its desktop files for the first time.
        QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("config"))));
        QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("data"))));
        QVERIFY(writeFile(m_folder.filePath(QStringLiteral("config/mimeapps.list")),
                          "[Default Applications]\nvideo/mp4=mpv.desktop\n"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        QVERIFY2(makeFilm(m_folder.filePath(QStringLiteral("film.mp4")), 120),
                 "ffmpeg could not make the film");
        QVERIFY2(makeFilm(m_folder.filePath(QStringLiteral("short.mp4")), 1),
                 "ffmpeg could not make the film");
    }

    void cleanup()
    {
        if (m_player == 0)
            return;
        ::kill(pid_t(m_player), SIGKILL);
        ::waitpid(pid_t(m_player), nullptr, 0);
        m_player = 0;
    }

    void stopKeysEndItWithThePresentersStatus_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("escape") << "Escape";
        QTest::newRow("b") << "b";
        QTest::newRow("B") << "shift+b";
        QTest::newRow("q") << "q";
        QTest::newRow("Q") << "shift+q";
    }

    void stopKeysEndItWithThePresentersStatus()
    {
        QFETCH(QString, key);
        startFilm(m_folder.filePath(QStringLiteral("film.mp4")));
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = playerWindow()).isEmpty(), kWaitMs);
        QVERIFY(RunXdotool({"windowactivate", "--sync", window, "key", key}).succeeded);
        QTRY_VERIFY_WITH_TIMEOUT(playerEnded(), kWaitMs);
        QCOMPARE(m_status, kStoppedByPresenterExitCode);
    }

    void periodLeavesTheFilmPlaying()
    {
        startFilm(m_folder.filePath(QStringLiteral("film.mp4")));
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = playerWindow()).isEmpty(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(playerProperty("pause"), QVariant(false), kWaitMs);
        QVERIFY(RunXdotool({"windowactivate", "--sync", window, "key", "period"}).succeeded);
        // A second key after it: once that has been seen, the period has been as well.
        QVERIFY(RunXdotool({"key", "shift+o"}).succeeded);
        QTRY_COMPARE_WITH_TIMEOUT(playerProperty("osd-level").toInt(), 3, kWaitMs);
        QCOMPARE(playerProperty("pause"), QVariant(false));
        QVERIFY(!playerEnded());
    }

    void aFilmThatPlaysToItsEndEndsWithZero()
    {
        startFilm(m_folder.filePath(QStringLiteral("short.mp4")));
        QTRY_VERIFY_WITH_TIMEOUT(playerEnded(), kWaitMs);
        QCOMPARE(m_status, 0);
    }
};

QTEST_MAIN(TestX11PlayerStopKeys)
#include "tst_x11_playerstopkeys.moc"
