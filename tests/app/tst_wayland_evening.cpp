// The real program natively on a Wayland desktop (a headless sway with a laptop and a
// projector output, as sway comes): the menu goes full screen on the projector and answers
// the keyboard without a click, the viewer shows there, and Escape brings the menu back. sway
// passes over activation requests by default; what gives our windows the keyboard is seen
// here through sway's own word on the focus, and through the projector's picture.
#include "support/swaydesk.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

class TestWaylandEvening : public QObject
{
    Q_OBJECT

    static constexpr int kStartMs = 30000;
    static constexpr int kAnswerMs = 15000;

    SwayDesk m_desk;

    void startVorlent(QProcess &process, const QProcessEnvironment &environment) const
    {
        process.setProgram(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"));
        process.setArguments({m_desk.filePath("avond.vrl")});
        process.setProcessEnvironment(environment);
        process.start();
    }
    // The program, ended when the test ends, also when it fails.
    struct Vorlent : QProcess
    {
        ~Vorlent() override
        {
            if (state() == QProcess::NotRunning)
                return;
            terminate();
            if (!waitForFinished(10000)) {
                kill();
                waitForFinished();
            }
        }
    };
    static bool write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // The newest window of pid with the program's title: the menu, or the viewer over it.
    SwayDesk::Window newestVorlentWindow(qint64 pid) const
    {
        SwayDesk::Window newest;
        for (const SwayDesk::Window &window : m_desk.windowsOf(pid)) {
            if (window.title == QLatin1String("Vorlent") && window.id > newest.id)
                newest = window;
        }
        return newest;
    }
    bool onTheProjectorWithTheKeys(const SwayDesk::Window &window) const
    {
        return window.id != 0 && window.focused && window.fullscreen &&
               window.output == QLatin1String(SwayDesk::kProjectorOutput);
    }
    // Whether the middle of what the projector shows is the red picture (as JPEG keeps it).
    bool projectorShowsThePicture() const
    {
        const QImage shown = m_desk.screenshot(QLatin1String(SwayDesk::kProjectorOutput));
        if (shown.isNull())
            return false;
        const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        return centre.red() > 240 && centre.green() < 16 && centre.blue() < 16;
    }
    // The laptop keeps the keyboard, as it has it after a login; the program is then started
    // from there, as from a terminal or a launcher.
    void focusTheLaptop() const
    {
        QVERIFY(m_desk.command(
            QStringLiteral("focus output %1").arg(QLatin1String(SwayDesk::kLaptopOutput))));
    }

private slots:
    void initTestCase()
    {
        if (const QString missing = SwayDesk::missingTools(); !missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no Wayland desk here: ") + missing));
        const QString why = m_desk.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(m_desk.prepareHome());
        QImage red(640, 480, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(m_desk.filePath("rood.jpg")));
        // Green behind the rows, a red picture in the second row.
        QVERIFY(write(m_desk.filePath("avond.vrl"),
                      "Titel\tAvond\nRGB1\t32768\nInternAfbeeldingen\t1\n"
                      "0\tGong\t@gong\t\t0\n"
                      "1\tFoto\t" +
                          QFile::encodeName(m_desk.filePath("rood.jpg")) + "\t\t0\n"));
    }

    void theMenuAndTheViewerTakeTheKeysOnTheProjector()
    {
        focusTheLaptop();
        Vorlent vorlent;
        startVorlent(vorlent, m_desk.environment());
        QVERIFY(vorlent.waitForStarted());
        const qint64 pid = vorlent.processId();
        const auto said = [&vorlent] { return vorlent.readAllStandardError(); };

        SwayDesk::Window menu;
        QTRY_VERIFY2_WITH_TIMEOUT(onTheProjectorWithTheKeys(menu = newestVorlentWindow(pid)),
                                  said().constData(), kStartMs);
        QCOMPARE(menu.rect, SwayDesk::kProjector);

        // Down to the first row, Down to the picture, Enter: the viewer opens over the menu,
        // full screen with the keys, and the projector shows the picture.
        QVERIFY(m_desk.key("Down"));
        QVERIFY(m_desk.key("Down"));
        QVERIFY(m_desk.key("Return"));
        SwayDesk::Window viewer;
        QTRY_VERIFY2_WITH_TIMEOUT((viewer = newestVorlentWindow(pid)).id != menu.id,
                                  said().constData(), kAnswerMs);
        QTRY_VERIFY_WITH_TIMEOUT(onTheProjectorWithTheKeys(newestVorlentWindow(pid)), kAnswerMs);
        QTRY_VERIFY_WITH_TIMEOUT(projectorShowsThePicture(), kAnswerMs);

        // Escape ends the series: the viewer goes and the menu has the keys again.
        QVERIFY(m_desk.key("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(newestVorlentWindow(pid).id != viewer.id, kAnswerMs);
        QTRY_VERIFY2_WITH_TIMEOUT(onTheProjectorWithTheKeys(newestVorlentWindow(pid)),
                                  said().constData(), kAnswerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!projectorShowsThePicture(), kAnswerMs);
        QVERIFY(m_desk.windowOf(pid, "Vorlent – keyboard").id == 0);
    }

    // Ctrl+E opens the editor over the presentation on the laptop, away from the audience,
    // with the keys; closing it gives the menu the keys again.
    void theNestedEditorOpensOnTheLaptopWithTheKeys()
    {
        focusTheLaptop();
        Vorlent vorlent;
        startVorlent(vorlent, m_desk.environment());
        QVERIFY(vorlent.waitForStarted());
        const qint64 pid = vorlent.processId();
        SwayDesk::Window menu;
        QTRY_VERIFY2_WITH_TIMEOUT(onTheProjectorWithTheKeys(menu = newestVorlentWindow(pid)),
                                  vorlent.readAllStandardError().constData(), kStartMs);

        QVERIFY(m_desk.keyWith("ctrl", "e"));
        const auto editor = [&] {
            for (const SwayDesk::Window &window : m_desk.windowsOf(pid)) {
                if (window.title.startsWith(QLatin1String("Vorlent - ")))
                    return window;
            }
            return SwayDesk::Window();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(editor().id != 0, vorlent.readAllStandardError().constData(),
                                  kAnswerMs);
        QCOMPARE(editor().output, QLatin1String(SwayDesk::kLaptopOutput));
        QTRY_VERIFY_WITH_TIMEOUT(editor().focused, kAnswerMs);

        QVERIFY(m_desk.command(QStringLiteral("[con_id=%1] kill").arg(editor().id)));
        QTRY_VERIFY_WITH_TIMEOUT(editor().id == 0, kAnswerMs);
        QTRY_VERIFY2_WITH_TIMEOUT(onTheProjectorWithTheKeys(newestVorlentWindow(pid)),
                                  vorlent.readAllStandardError().constData(), kAnswerMs);
    }

    // Without sway's socket the program cannot ask sway; it asks the presenter to click, on
    // the laptop, until the menu has the keyboard.
    void withoutAWayToTheKeysThePresenterIsAskedToClick()
    {
        focusTheLaptop();
        QProcessEnvironment environment = m_desk.environment();
        environment.remove("SWAYSOCK");
        Vorlent vorlent;
        startVorlent(vorlent, environment);
        QVERIFY(vorlent.waitForStarted());
        const qint64 pid = vorlent.processId();
        const auto hint = [&] { return m_desk.windowOf(pid, "Vorlent – keyboard"); };
        QTRY_VERIFY2_WITH_TIMEOUT(hint().id != 0, vorlent.readAllStandardError().constData(),
                                  kStartMs);
        QCOMPARE(hint().output, QLatin1String(SwayDesk::kLaptopOutput));
        const SwayDesk::Window menu = newestVorlentWindow(pid);
        QVERIFY(!menu.focused);

        // The presenter's click, as sway carries it out.
        QVERIFY(m_desk.command(QStringLiteral("[con_id=%1] focus").arg(menu.id)));
        QTRY_VERIFY_WITH_TIMEOUT(hint().id == 0, kAnswerMs);
        QVERIFY(m_desk.key("Down"));
        QVERIFY(m_desk.key("Down"));
        QVERIFY(m_desk.key("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(projectorShowsThePicture(), kAnswerMs);
    }
};

QTEST_GUILESS_MAIN(TestWaylandEvening)
#include "tst_wayland_evening.moc"
