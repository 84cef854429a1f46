// The stick with the evening is pulled out while the presentation runs: a series started after
// that says its file cannot be found, the rows still answer the keys, the background already on
// screen stays, and the window still closes. A background picture that is overwritten by a
// broken copy between two paints does no harm either.
#include "platform/systemprocesslauncher.h"
#include "presentation/cwndpresentatie.h"
#include "presentation/presentationrig.h"
#include "project/projectfile.h"
#include "support/wallclocklimit.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A start that waits on a vanished drive must not hold the screen longer than this.
constexpr int kSecondMs = 1000;

QByteArray redJpeg()
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(220, 0, 0));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return buffer.data();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool isRed(const QColor &colour)
{
    return colour.red() > 150 && colour.green() < 80 && colour.blue() < 80;
}

/** The real launcher, so that a vanished file meets the real "cannot be found". */
using StickRig = PlaybackRigWith<SystemProcessLauncher>;

} // namespace

class TestStickPulledOut : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString stick() const { return m_root.filePath(QStringLiteral("STICK")); }

    // An evening on the stick: a red background and three shows beside the project.
    void prepareEvening(StickRig &rig)
    {
        QVERIFY(QDir().mkpath(stick()));
        QVERIFY(writeFile(stick() + QStringLiteral("/achtergrond.jpg"), redJpeg()));
        VorlentDataset &project = rig.app.current;
        project.ResetDefaults({});
        project.ProjectPath = stick() + QStringLiteral("/avond.vrl");
        project.Achtergrond = stick() + QStringLiteral("/achtergrond.jpg");
        project.AchtergrondHelderheid = 100;
        for (int i = 0; i < 3; ++i) {
            const QString show = stick() + QStringLiteral("/les%1.pdf").arg(i + 1);
            QVERIFY(writeFile(show, "%PDF-1.4\n%%EOF\n"));
            project.series[size_t(i)].title = QStringLiteral("Les %1").arg(i + 1);
            project.series[size_t(i)].file = show;
        }
        QVERIFY(SaveProject(project, rig.files));
    }

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }

    void cleanup() { QDir(stick()).removeRecursively(); }

    void theStickGoesBetweenTwoKeyPresses()
    {
        StickRig rig;
        prepareEvening(rig);
        CWndPresentatie window(rig.app.current, rig.playback);
        QSignalSpy moved(&window, &CWndPresentatie::selectionMoved);
        QSignalSpy closed(&window, &CWndPresentatie::presentationClosed);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint middle(window.width() / 2, window.height() / 2);
        QVERIFY(isRed(window.grab().toImage().pixelColor(middle)));

        // Pulled out: as far as the program can tell, the folder is gone.
        QVERIFY(QDir(m_root.path()).rename(QStringLiteral("STICK"), QStringLiteral("elders")));

        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&window, Qt::Key_2);
        QVERIFY(clock.elapsed() < WallClockLimitMs(kSecondMs));
        QCOMPARE(rig.messages.messages.size(), 1);
        QVERIFY(rig.messages.messages.first().contains(QStringLiteral("cannot be found")));
        QVERIFY(rig.messages.messages.first().contains(stick() + QStringLiteral("/les2.pdf")));
        QCOMPARE(rig.app.current.series[1].state, SeriesState::Idle);

        // The rows still answer, and the background decoded before stays on screen.
        QTest::keyClick(&window, Qt::Key_Down);
        QVERIFY(!moved.isEmpty());
        QVERIFY(isRed(window.grab().toImage().pixelColor(middle)));

        QTest::keyClick(&window, Qt::Key_X);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window.isVisible());
        QDir(m_root.filePath(QStringLiteral("elders"))).removeRecursively();
    }

    void aBrokenBackgroundBetweenTwoPaints()
    {
        StickRig rig;
        prepareEvening(rig);
        CWndPresentatie window(rig.app.current, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();

        // Overwritten by a copy that broke off half-way, and asked for anew (as the options
        // dialog does when the name is typed again).
        const QString background = stick() + QStringLiteral("/achtergrond.jpg");
        const QByteArray whole = redJpeg();
        QVERIFY(writeFile(background, whole.left(whole.size() / 2)));
        rig.app.current.Achtergrond = stick() + QStringLiteral("/./achtergrond.jpg");
        QVERIFY(!window.grab().isNull());

        QVERIFY(writeFile(background, QByteArray()));
        rig.app.current.Achtergrond = background;
        QCOMPARE(window.grab().size(), window.size() * window.devicePixelRatio());
    }
};

QTEST_MAIN(TestStickPulledOut)
#include "tst_stickpulledout.moc"
