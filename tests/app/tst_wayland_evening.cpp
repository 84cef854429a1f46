// The real program natively on a Wayland desktop (a headless sway with a laptop and a
// projector output, as sway comes): the menu goes full screen on the projector.
#include "support/swaydesk.h"

#include <QFile>
#include <QProcess>
#include <QTest>

class TestWaylandEvening : public QObject
{
    Q_OBJECT

    SwayDesk m_desk;

    void startVorlent(QProcess &process, const QStringList &arguments) const
    {
        process.setProgram(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"));
        process.setArguments(arguments);
        process.setProcessEnvironment(m_desk.environment());
        process.start();
    }
    static void stop(QProcess &process)
    {
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    static bool write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

private slots:
    void initTestCase()
    {
        if (const QString missing = SwayDesk::missingTools(); !missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no Wayland desk here: ") + missing));
        const QString why = m_desk.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(m_desk.prepareHome());
        QVERIFY(write(m_desk.filePath("avond.vrl"), "Titel\tStart\n0\tGong\t@gong\t\t0\n"));
    }

    void theMenuGoesFullScreenOnTheProjector()
    {
        QProcess vorlent;
        startVorlent(vorlent, {m_desk.filePath("avond.vrl")});
        QVERIFY(vorlent.waitForStarted());
        const auto menuFullScreen = [&] {
            const SwayDesk::Window menu = m_desk.windowOf(vorlent.processId(), "Vorlent");
            return menu.fullscreen && menu.output == QLatin1String(SwayDesk::kProjectorOutput);
        };
        const bool shown = QTest::qWaitFor(menuFullScreen, 30000);
        const SwayDesk::Window menu = m_desk.windowOf(vorlent.processId(), "Vorlent");
        stop(vorlent);
        QVERIFY2(shown, vorlent.readAllStandardError().constData());
        QCOMPARE(menu.rect, SwayDesk::kProjector);
        QCOMPARE(menu.appId, QStringLiteral("nl.tolvane.Vorlent"));
    }
};

QTEST_GUILESS_MAIN(TestWaylandEvening)
#include "tst_wayland_evening.moc"
