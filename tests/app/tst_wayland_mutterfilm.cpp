// The real program natively on GNOME's compositor (a headless mutter with a laptop and a
// projector monitor, no Xwayland): the menu and a film row's player enter the projector's
// output, and the menu enters it again after the film. Which output a window entered is read
// from the Wayland conversation itself (WAYLAND_DEBUG=client), as mutter offers no other way to
// ask; keys reach the menu through mutter's remote desktop, as mutter has no virtual keyboard.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kShowStartMs = 60000;
const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
// X keysyms.
constexpr quint32 kShift = 0xffe1;
constexpr quint32 kOne = 0x31;

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The left edges of the outputs that surfaces entered in a stretch of WAYLAND_DEBUG lines, each
// output known by the geometry it was announced with before in the same stretch.
QList<int> enteredOutputs(const QString &lines)
{
    static const QRegularExpression geometry(
        QStringLiteral(R"(wl_output@(\d+)\.geometry\((-?\d+), (-?\d+),)"));
    static const QRegularExpression enter(
        QStringLiteral(R"(wl_surface@\d+\.enter\(wl_output@(\d+)\))"));
    QHash<QString, int> left;
    QList<int> entered;
    for (const QString &line : lines.split(u'\n')) {
        if (const auto match = geometry.match(line); match.hasMatch())
            left.insert(match.captured(1), match.captured(2).toInt());
        else if (const auto match = enter.match(line);
                 match.hasMatch() && left.contains(match.captured(1)))
            entered.append(left.value(match.captured(1)));
    }
    return entered;
}

// The title of the window whose surface the keyboard entered last, as the program named it.
QString keyboardWindowTitle(const QString &lines)
{
    const auto last = [&lines](const QString &pattern) {
        QString found;
        for (const auto &match : QRegularExpression(pattern).globalMatch(lines))
            found = match.captured(1);
        return found;
    };
    const QString surface =
        last(QStringLiteral(R"(wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+),)"));
    const QString xdgSurface =
        last(QStringLiteral(R"(get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@%1\))")
                 .arg(surface));
    const QString toplevel =
        last(QStringLiteral(R"(xdg_surface@%1\.get_toplevel\(new id xdg_toplevel@(\d+)\))")
                 .arg(xdgSurface));
    return last(QStringLiteral("xdg_toplevel@%1\\.set_title\\(\"([^\"]*)\"\\)").arg(toplevel));
}

} // namespace

class TestWaylandMutterFilm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_compositorFolder;
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    QProcess m_mutter;
    QProcess m_vorlent;
    QString m_said; // everything the program and its player wrote
    std::unique_ptr<QDBusInterface> m_keys;

    QString mutterSaid() const
    {
        QFile log(m_home.filePath("mutter.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(3000))
                                             : QString();
    }
    QString said()
    {
        m_said += QString::fromUtf8(m_vorlent.readAllStandardError());
        return m_said;
    }
    // What was said after the last line that contains mark; empty while there is none.
    QString saidAfter(const QString &mark)
    {
        const QString all = said();
        const qsizetype at = all.lastIndexOf(mark);
        return at < 0 ? QString() : all.mid(at);
    }
    bool press(quint32 keysym)
    {
        for (const bool down : {true, false}) {
            const QDBusMessage reply =
                m_keys->call(QStringLiteral("NotifyKeyboardKeysym"), keysym, down);
            if (reply.type() == QDBusMessage::ErrorMessage)
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QStringList missing;
        for (const char *tool : {"mutter", "dbus-run-session", "setpriv", "mpv", "ffmpeg"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                missing << QLatin1String(tool);
        }
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no Wayland desk here: missing %1; "
                                            "tools/install-deps.sh installs what the tests need")
                                 .arg(missing.join(QStringLiteral(", ")))));
        QVERIFY(m_compositorFolder.isValid() && m_home.isValid() && m_runtime.isValid());

        // mutter's own session bus, which the test (perhaps another user) may reach.
        const QString folder = m_compositorFolder.path();
        const QString bus = folder + QStringLiteral("/bus");
        const QString busConfiguration = m_home.filePath("bus.conf");
        QVERIFY(
            writeFile(busConfiguration,
                      "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                      "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                      "<busconfig><type>session</type><listen>unix:path=" +
                          QFile::encodeName(bus) +
                          "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                          "<allow user=\"*\"/><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                          "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                          "</policy></busconfig>\n"));
        QFile(busConfiguration)
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadOther |
                            QFileDevice::ReadGroup | QFileDevice::WriteOwner);
        QFile(m_home.path())
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner | QFileDevice::ExeOther | QFileDevice::ExeGroup);
        const bool asNobody = geteuid() == 0;
        if (asNobody)
            QVERIFY(::chown(QFile::encodeName(folder), kNobody, kNobody) == 0);

        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("HOME", folder);
        environment.insert("XDG_RUNTIME_DIR", folder);
        m_mutter.setProcessEnvironment(environment);
        m_mutter.setWorkingDirectory(folder);
        m_mutter.setStandardOutputFile(m_home.filePath("mutter.log"));
        m_mutter.setStandardErrorFile(m_home.filePath("mutter.log"));
        QStringList arguments{"dbus-run-session",
                              "--config-file=" + busConfiguration,
                              "--",
                              "mutter",
                              "--headless",
                              "--wayland",
                              "--no-x11",
                              "--wayland-display=wayland-vorlent",
                              "--virtual-monitor",
                              "1920x1080",
                              "--virtual-monitor",
                              "1280x720"};
        if (asNobody)
            arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + arguments;
        else
            arguments = QStringList{"--"} + arguments;
        m_mutter.setChildProcessModifier([] { ::setsid(); });
        m_mutter.start(QStringLiteral("setpriv"), arguments);
        QVERIFY(m_mutter.waitForStarted());
        const QString display = folder + QStringLiteral("/wayland-vorlent");
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(display) && QFile::exists(bus),
                                  qPrintable(mutterSaid()), 30000);

        // The bus listens a little before mutter has taken its name on it.
        const auto reachMutter = [&bus] {
            QDBusConnection::disconnectFromBus(QStringLiteral("mutter"));
            const QDBusConnection connection = QDBusConnection::connectToBus(
                QStringLiteral("unix:path=") + bus, QStringLiteral("mutter"));
            return connection.isConnected() &&
                   connection.interface()->isServiceRegistered(kService).value();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(reachMutter(), qPrintable(mutterSaid()), 30000);
        const QDBusConnection connection(QStringLiteral("mutter"));
        QDBusInterface desktop(kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                               kService, connection);
        const QDBusReply<QDBusObjectPath> session = desktop.call(QStringLiteral("CreateSession"));
        QVERIFY2(session.isValid(), qPrintable(session.error().message()));
        m_keys = std::make_unique<QDBusInterface>(
            kService, session.value().path(), kService + QStringLiteral(".Session"), connection);
        QDBusMessage started = m_keys->call(QStringLiteral("Start"));
        QVERIFY2(started.type() != QDBusMessage::ErrorMessage, qPrintable(started.errorMessage()));

        const QDir home(m_home.path());
        QVERIFY(home.mkpath("config/Tolvane") && home.mkpath("data"));
        QVERIFY(
            writeFile(home.filePath("config/Tolvane/vorlent.conf"), "[General]\nMonitorID=1\n"));
        QVERIFY(writeFile(home.filePath("config/mimeapps.list"),
                          "[Default Applications]\nvideo/mp4=mpv.desktop\n"));
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                "testsrc=duration=3:size=320x240:rate=25", "-pix_fmt", "yuv420p",
                                home.filePath("film.mp4")});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        QVERIFY(writeFile(home.filePath("avond.vrl"),
                          "Titel\tAvond\nPresentatieschermVerbergen\t1\n0\tFilm\t" +
                              QFile::encodeName(home.filePath("film.mp4")) +
                              "\t--no-terminal\t0\n"));

        QProcessEnvironment program = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"DISPLAY", "LANGUAGE", "SWAYSOCK", "I3SOCK", "XDG_ACTIVATION_TOKEN"})
            program.remove(name);
        program.insert("WAYLAND_DISPLAY", display);
        program.insert("WAYLAND_DEBUG", "client");
        program.insert("XDG_SESSION_TYPE", "wayland");
        program.insert("XDG_CURRENT_DESKTOP", "GNOME");
        program.insert("XDG_RUNTIME_DIR", m_runtime.path());
        program.insert("HOME", m_home.path());
        program.insert("XDG_CONFIG_HOME", home.filePath("config"));
        program.insert("XDG_DATA_HOME", home.filePath("data"));
        program.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        program.insert("QT_QPA_PLATFORM", "wayland");
        program.insert("SDL_AUDIODRIVER", "dummy");
        program.insert("LC_ALL", "C.UTF-8");
        program.insert("QT_LOGGING_RULES", "vorlent.platform=true;vorlent.playback=true");
        m_vorlent.setProcessEnvironment(program);
        m_vorlent.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                        {home.filePath("avond.vrl")});
        QVERIFY(m_vorlent.waitForStarted());
    }

    void cleanupTestCase()
    {
        if (m_vorlent.state() != QProcess::NotRunning) {
            m_vorlent.terminate();
            if (!m_vorlent.waitForFinished(10000))
                m_vorlent.kill();
            m_vorlent.waitForFinished();
        }
        // dbus-run-session leaves the bus and mutter running when it is ended: the whole group
        // goes.
        const pid_t group = pid_t(m_mutter.processId());
        if (group <= 0)
            return;
        ::kill(-group, SIGTERM);
        if (!QTest::qWaitFor([group] { return ::kill(-group, 0) != 0; }, 10000))
            ::kill(-group, SIGKILL);
        m_mutter.waitForFinished();
    }

    void theFilmEntersTheProjectorAndTheMenuComesBack()
    {
        constexpr int kProjectorLeft = 1920;
        // Before the film only the program speaks.
        QTRY_VERIFY2_WITH_TIMEOUT(enteredOutputs(said()).contains(kProjectorLeft),
                                  qPrintable(said().right(3000)), 30000);
        QCOMPARE(enteredOutputs(said()).count(0), 0);

        // The keyboard appears with the first key, whose press is lost on the way; the menu then
        // has the keyboard.
        static const QRegularExpression keyboardEntered(
            QStringLiteral(R"(wl_keyboard@\d+\.enter\()"));
        QVERIFY(press(kShift));
        QTRY_VERIFY_WITH_TIMEOUT(said().contains(keyboardEntered), 20000);
        // mutter now and then gives the keyboard to the black cover under the menu instead of
        // the menu: the cover hands it back, and a key it gets meanwhile acts on the menu.
        const QString keyboardWindow = keyboardWindowTitle(said());
        QVERIFY2(keyboardWindow.startsWith(QLatin1String("Vorlent")), qPrintable(keyboardWindow));
        QVERIFY(press(kOne));
        const QString start = QStringLiteral("vorlent.playback: started");
        QTRY_VERIFY2_WITH_TIMEOUT(!saidAfter(start).isEmpty(), qPrintable(said().right(3000)),
                                  kShowStartMs);

        // From the start on the player speaks as well, with objects of its own: it announces
        // the outputs again before its surface enters one.
        QTRY_VERIFY2_WITH_TIMEOUT(enteredOutputs(saidAfter(start)).contains(kProjectorLeft),
                                  qPrintable(saidAfter(start).right(3000)), kShowStartMs);
        QCOMPARE(enteredOutputs(saidAfter(start)).count(0), 0);

        const QString ended = QStringLiteral("vorlent.playback: series 1 ended");
        QTRY_VERIFY2_WITH_TIMEOUT(!saidAfter(ended).isEmpty(), qPrintable(said().right(3000)),
                                  kShowStartMs);
        // After the film the program alone speaks again, with its own names of the outputs.
        const QString before = said().left(said().indexOf(start));
        const auto menuEntered = [&] { return enteredOutputs(before + saidAfter(ended)); };
        QTRY_VERIFY_WITH_TIMEOUT(menuEntered().size() > enteredOutputs(before).size(), 20000);
        QCOMPARE(menuEntered().count(0), 0);
    }
};

QTEST_GUILESS_MAIN(TestWaylandMutterFilm)
#include "tst_wayland_mutterfilm.moc"
