#include "platform/fullscreenplayers.h"

#include <QTest>

// Whether a show's default application ends on the remote's stop keys decides whether a row can
// be left to it where the keys cannot be taken (Wayland): a wrong "yes" leaves the presenter
// without a way to stop the show.
class TestFullScreenPlayers : public QObject
{
    Q_OBJECT

private slots:
    void knowsThePlayersByTheirEntries_data()
    {
        QTest::addColumn<QString>("desktopId");
        QTest::addColumn<QString>("fullScreen"); // the first argument, or none
        QTest::addColumn<bool>("endsOnRemoteKeys");
        QTest::newRow("mpv") << "mpv.desktop"
                             << "--fs" << true;
        QTest::newRow("mpv from Flathub") << "io.mpv.Mpv.desktop"
                                          << "--fs" << true;
        QTest::newRow("VLC") << "vlc.desktop"
                             << "--fullscreen" << true;
        QTest::newRow("VLC from Flathub") << "org.videolan.VLC.desktop"
                                          << "--fullscreen" << true;
        QTest::newRow("Celluloid") << "io.github.celluloid_player.Celluloid.desktop"
                                   << "--mpv-fs" << false;
        QTest::newRow("Evince") << "org.gnome.Evince.desktop"
                                << "--presentation" << false;
        QTest::newRow("an Okular of the family") << "okularApplication_pdf.desktop"
                                                 << "--presentation" << false;
        QTest::newRow("mupdf") << "mupdf.desktop" << QString() << false;
        QTest::newRow("a name that only begins like mpv's")
            << "mpv-remote.desktop" << QString() << false;
        QTest::newRow("no entry") << QString() << QString() << false;
    }

    void knowsThePlayersByTheirEntries()
    {
        QFETCH(QString, desktopId);
        QFETCH(QString, fullScreen);
        QFETCH(bool, endsOnRemoteKeys);
        const QStringList arguments = PresentationArgumentsFor(desktopId);
        QCOMPARE(arguments.value(0), fullScreen);
        QCOMPARE(EndsOnRemoteKeys(desktopId), endsOnRemoteKeys);
        // A player that ends on the keys by our arguments gets more than its full-screen one.
        QCOMPARE(arguments.size() > 1, endsOnRemoteKeys);
    }

    // mpv grown from a small window to full screen shows the desktop around it for a frame
    // under a window manager that draws no shadows of its own; told the monitor, it opens at
    // its full size there.
    void mpvIsToldTheMonitor()
    {
        const QString projector = QStringLiteral("HDMI-1");
        const QStringList told =
            PresentationArgumentsFor(u"mpv.desktop", projector, QRect(1920, 0, 1280, 720));
        QVERIFY(told.contains(QStringLiteral("--fs-screen-name=HDMI-1")));
        QVERIFY(told.contains(QStringLiteral("--geometry=1280x720+1920+0")));
        const QStringList unnamed = PresentationArgumentsFor(u"mpv.desktop", QString());
        for (const QString &argument : unnamed)
            QVERIFY(!argument.startsWith(QStringLiteral("--fs-screen-name")) &&
                    !argument.startsWith(QStringLiteral("--geometry")));
        QCOMPARE(PresentationArgumentsFor(u"vlc.desktop", projector, QRect(0, 0, 800, 600)),
                 PresentationArgumentsFor(u"vlc.desktop"));
    }
};

QTEST_GUILESS_MAIN(TestFullScreenPlayers)
#include "tst_fullscreenplayers.moc"
