// The real program natively on a Wayland desktop (a headless sway with a laptop and a projector
// output, as sway comes): a film started while the presenter's laptop has the focus plays full
// screen on the projector, whether the player names the output itself (the desktop's mpv) or
// sway has to move it there (an mpv started by a script, which names none), and the menu comes
// back on the projector after it. Row mode starts the film after a row that waits for the test
// to give the laptop the focus, so no key has to reach the menu while the laptop has it.
#include "support/swaydesk.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Generous: the players start slowly on a busy machine with software rendering.
constexpr int kShowStartMs = 60000;

bool writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

void collectByAppId(const QJsonObject &node, const QString &output, const QString &appId,
                    QList<SwayDesk::Window> &windows)
{
    const QString within = node.value("type").toString() == QLatin1String("output")
                               ? node.value("name").toString()
                               : output;
    if (node.value("app_id").toString() == appId) {
        const QJsonObject rect = node.value("rect").toObject();
        windows.append({node.value("id").toInteger(), within, appId, node.value("name").toString(),
                        QRect(rect.value("x").toInt(), rect.value("y").toInt(),
                              rect.value("width").toInt(), rect.value("height").toInt()),
                        node.value("focused").toBool(),
                        node.value("fullscreen_mode").toInt() != 0});
    }
    for (const char *children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
            collectByAppId(child.toObject(), within, appId, windows);
    }
}

} // namespace

class TestWaylandOutsideShows : public QObject
{
    Q_OBJECT

    SwayDesk m_desk;
    QProcess m_vorlent;

    QList<SwayDesk::Window> windowsOfApp(const QString &appId) const
    {
        QList<SwayDesk::Window> windows;
        collectByAppId(m_desk.tree(), {}, appId, windows);
        return windows;
    }
    SwayDesk::Window menu() const { return m_desk.windowOf(m_vorlent.processId(), "Vorlent"); }
    bool menuOnTheProjector() const
    {
        const SwayDesk::Window window = menu();
        return window.fullscreen && window.output == QLatin1String(SwayDesk::kProjectorOutput);
    }
    QString focusedOutput() const
    {
        const QJsonArray workspaces =
            QJsonDocument::fromJson(m_desk.run("swaymsg", {"-r", "-t", "get_workspaces"}).toUtf8())
                .array();
        for (const QJsonValue &workspace : workspaces) {
            if (workspace.toObject().value("focused").toBool())
                return workspace.toObject().value("output").toString();
        }
        return {};
    }
    QByteArray vorlentSaid() { return m_vorlent.readAllStandardError(); }
    void writeEvening();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void filmStartedFromTheLaptopPlaysOnTheProjector_data();
    void filmStartedFromTheLaptopPlaysOnTheProjector();
};

void TestWaylandOutsideShows::initTestCase()
{
    if (const QString missing = SwayDesk::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no Wayland desk here: ") + missing));
    for (const char *tool : {"mpv", "ffmpeg"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("no Wayland desk here: missing %1; "
                                            "tools/install-deps.sh installs it")
                                 .arg(QLatin1String(tool))));
    }
    m_desk.loggingRules = QStringLiteral("vorlent.platform=true;vorlent.playback=true");
    const QString why = m_desk.start();
    QVERIFY2(why.isEmpty(), qPrintable(why));
    writeEvening();

    m_vorlent.setProcessEnvironment(m_desk.environment());
    m_vorlent.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), {m_desk.filePath("avond.vrl")});
    QVERIFY(m_vorlent.waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(menuOnTheProjector(), vorlentSaid().constData(), 30000);
    // Whether sway hands the menu the keyboard by itself is not what this test is about.
    QVERIFY(m_desk.command(QStringLiteral("[con_id=%1] focus").arg(menu().id)));
    QVERIFY(m_desk.key("r"));
}

// A fresh home where only the projector is chosen and films open in mpv. Each film follows a row
// that waits for the file "go", so the test gives the laptop the focus while that row runs.
void TestWaylandOutsideShows::writeEvening()
{
    const QDir folder(m_desk.folder());
    QVERIFY(m_desk.prepareHome());
    QVERIFY(writeFile(folder.filePath("config/mimeapps.list"),
                      "[Default Applications]\nvideo/mp4=mpv.desktop\n"));
    bool ok = false;
    m_desk.run("ffmpeg",
               {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                "testsrc=duration=4:size=320x240:rate=25", "-pix_fmt", "yuv420p",
                folder.filePath("film.mp4")},
               &ok);
    QVERIFY2(ok, "ffmpeg could not make the film");
    QVERIFY(writeFile(folder.filePath("wacht.sh"),
                      "#!/bin/sh\ncd \"$(dirname \"$0\")\"\nrm -f go\ntouch waiting\n"
                      "while [ ! -e go ]; do sleep 0.1; done\nrm -f waiting\n",
                      true));
    QVERIFY(writeFile(folder.filePath("film.sh"),
                      "#!/bin/sh\nexec mpv --no-terminal --fs \"$(dirname \"$0\")/film.mp4\"\n", true));

    const QByteArray wait = QFile::encodeName(folder.filePath("wacht.sh"));
    QByteArray evening = "Titel\tAvond\nPresentatieschermVerbergen\t1\n";
    evening += "0\tNaar de laptop\t" + wait + "\t\t0\n";
    evening += "1\tFilm\t" + QFile::encodeName(folder.filePath("film.mp4")) + "\t\t0\n";
    // An empty row ends row mode after each film.
    evening += "3\tNaar de laptop\t" + wait + "\t\t0\n";
    evening +=
        "4\tFilm uit een script\t" + QFile::encodeName(folder.filePath("film.sh")) + "\t\t0\n";
    QVERIFY(writeFile(folder.filePath("avond.vrl"), evening));
}

void TestWaylandOutsideShows::cleanupTestCase()
{
    if (m_vorlent.state() == QProcess::NotRunning)
        return;
    m_vorlent.terminate();
    if (!m_vorlent.waitForFinished(10000)) {
        m_vorlent.kill();
        m_vorlent.waitForFinished();
    }
}

void TestWaylandOutsideShows::filmStartedFromTheLaptopPlaysOnTheProjector_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("the desktop's mpv, told the output") << "1";
    QTest::newRow("a script's mpv, moved by sway") << "4";
}

void TestWaylandOutsideShows::filmStartedFromTheLaptopPlaysOnTheProjector()
{
    QFETCH(QString, key);
    const QString waiting = m_desk.filePath("waiting");
    QTRY_VERIFY_WITH_TIMEOUT(menuOnTheProjector(), 20000);
    QVERIFY(m_desk.command(QStringLiteral("[con_id=%1] focus").arg(menu().id)));
    QVERIFY(m_desk.key(key));
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(waiting), vorlentSaid().constData(), kShowStartMs);

    QVERIFY(m_desk.command(
        QStringLiteral("focus output %1").arg(QLatin1String(SwayDesk::kLaptopOutput))));
    QCOMPARE(focusedOutput(), QLatin1String(SwayDesk::kLaptopOutput));
    QVERIFY(writeFile(m_desk.filePath("go"), {}));

    const auto filmOnTheProjector = [this] {
        const QList<SwayDesk::Window> films = windowsOfApp(QStringLiteral("mpv"));
        return films.size() == 1 && films.first().fullscreen &&
               films.first().output == QLatin1String(SwayDesk::kProjectorOutput);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(filmOnTheProjector(), vorlentSaid().constData(), kShowStartMs);
    const SwayDesk::Window film = windowsOfApp(QStringLiteral("mpv")).first();
    QCOMPARE(film.rect, SwayDesk::kProjector);

    QTRY_VERIFY_WITH_TIMEOUT(windowsOfApp(QStringLiteral("mpv")).isEmpty(), kShowStartMs);
    QTRY_VERIFY2_WITH_TIMEOUT(menuOnTheProjector(), vorlentSaid().constData(), 20000);
    QCOMPARE(menu().rect, SwayDesk::kProjector);
}

QTEST_GUILESS_MAIN(TestWaylandOutsideShows)
#include "tst_wayland_outsideshows.moc"
