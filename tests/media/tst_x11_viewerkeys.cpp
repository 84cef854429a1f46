// Real key presses on a real X display with a Cyrillic keyboard layout: the viewer's keys keep
// their place on the keyboard, as the presentation window's do.
#include "media/cwndafbeelding.h"
#include "project/vorlentdataset.h"
#include "support/x11requirements.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestX11ViewerKeys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    VorlentDataset m_project;
    QStringList m_pictures;

    static bool run(const QString &program, const QStringList &arguments)
    {
        return QProcess::execute(program, arguments) == 0;
    }
    static bool type(const QString &keysym)
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("key"), keysym});
    }

private slots:
    void initTestCase()
    {
        const QString missing =
            MissingX11Requirements({QStringLiteral("xdotool"), QStringLiteral("setxkbmap")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(run(QStringLiteral("setxkbmap"), {QStringLiteral("ru")}));
        for (int i = 0; i < 3; ++i) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(QColor(40 * i, 80, 120));
            m_pictures << m_folder.filePath(QStringLiteral("%1.png").arg(i));
            QVERIFY(image.save(m_pictures.last()));
        }
    }

    void cleanupTestCase() { run(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); }

    void theXKeyClosesOnACyrillicLayout()
    {
        CWndAfbeelding viewer(m_project);
        viewer.showPictureList(m_pictures, QString());
        // The window comes up with its first picture.
        QTRY_VERIFY(viewer.isVisible());
        QVERIFY(viewer.showsCurrentPicture());
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        // The layout puts Che on the X key; by its Qt key alone it would step on.
        QVERIFY(type(QStringLiteral("Cyrillic_che")));
        QTRY_VERIFY(!viewer.isShowing());
    }
};

QTEST_MAIN(TestX11ViewerKeys)
#include "tst_x11_viewerkeys.moc"
