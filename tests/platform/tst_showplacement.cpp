/*
 * Checks how the way of putting a show on the projector is chosen, without starting any show.
 * ThisSession reads the environment into a SessionOffer, and ChooseShowPlacement turns such an
 * offer into a ShowPlacement. From that placement and the application's desktop id,
 * ShowCanBePlaced says whether the show can be moved, while X11ClientEnvironmentFor gives the
 * variables that make a viewer an X client. The first two tests pass their values in directly;
 * only the last one touches the process environment.
 */
#include "platform/fullscreenplayers.h"
#include "platform/showplacement.h"

#include <QTest>

Q_DECLARE_METATYPE(ShowPlacement)

// What a session offers decides how a show reaches the projector; a wrong choice leaves the
// audience looking at an empty desktop while the show plays on the laptop.
class TestShowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void theSessionDecidesHowShowsArePlaced_data()
    {
        // The first three columns are the fields of a SessionOffer, in the order in which the test
        // fills it.
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QString>("swaySocket");
        QTest::addColumn<bool>("xWindowManager");
        QTest::addColumn<ShowPlacement>("placement");
        const QString sway = QStringLiteral("/run/user/1000/sway-ipc.1000.42.sock");
        QTest::newRow("X11") << false << QString() << true << ShowPlacement::XDisplay;
        // Without Wayland the answer is XDisplay whatever the other two fields say; these rows
        // change one of them at a time.
        QTest::newRow("X11 without a window manager")
            << false << QString() << false << ShowPlacement::XDisplay;
        QTest::newRow("i3 under X11: its IPC is not needed")
            << false << sway << true << ShowPlacement::XDisplay;
        QTest::newRow("sway") << true << sway << false << ShowPlacement::SwayIpc;
        // Socket and X window manager are both there, and the socket must win: XClients would
        // leave out the native Wayland windows.
        QTest::newRow("sway with Xwayland: its IPC moves X windows as well")
            << true << sway << true << ShowPlacement::SwayIpc;
        QTest::newRow("GNOME or KDE") << true << QString() << true << ShowPlacement::XClients;
        // With neither a socket nor an X window manager nothing can move a window, so only a
        // player that can name its output is left.
        QTest::newRow("a compositor without an X window manager")
            << true << QString() << false << ShowPlacement::OutputOnly;
    }
    void theSessionDecidesHowShowsArePlaced()
    {
        QFETCH(bool, wayland);
        QFETCH(QString, swaySocket);
        QFETCH(bool, xWindowManager);
        QFETCH(ShowPlacement, placement);
        QCOMPARE(ChooseShowPlacement({wayland, swaySocket, xWindowManager}), placement);
    }

    // A viewer that cannot name an output is an X client only in its own environment, by its
    // toolkit; the player that names its output stays native, where the name works.
    void aShowReachesTheProjectorAsTheDesktopAllows_data()
    {
        QTest::addColumn<ShowPlacement>("placement");
        QTest::addColumn<QString>("desktopId"); // empty: a program started directly
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QStringList>("x11Environment");
        const QStringList none;
        // Both toolkits try the backends in the order listed, X first and Wayland if that fails.
        // GDK separates them by commas, Qt by semicolons.
        const QStringList gtk{QStringLiteral("GDK_BACKEND=x11,wayland")};
        const QStringList qt{QStringLiteral("QT_QPA_PLATFORM=xcb;wayland")};
        QTest::newRow("mpv on GNOME") << ShowPlacement::XClients << "mpv.desktop" << true << none;
        // The same answer as on GNOME: mpv names its output itself, so the placement makes no
        // difference to it and it gets no variables.
        QTest::newRow("mpv where only names work")
            << ShowPlacement::OutputOnly << "mpv.desktop" << true << none;
        QTest::newRow("Evince on GNOME")
            << ShowPlacement::XClients << "org.gnome.Evince.desktop" << true << gtk;
        QTest::newRow("Okular on KDE")
            << ShowPlacement::XClients << "okularApplication_pdf.desktop" << true << qt;
        QTest::newRow("VLC on KDE") << ShowPlacement::XClients << "vlc.desktop" << true << qt;
        // The lists are compared in order, so GDK's entry has to come before Qt's.
        QTest::newRow("Impress follows either toolkit")
            << ShowPlacement::XClients << "libreoffice-impress.desktop" << true << gtk + qt;
        QTest::newRow("Celluloid, reached over D-Bus without our environment")
            << ShowPlacement::XClients << "io.github.celluloid_player.Celluloid.desktop" << false
            << none;
        QTest::newRow("feh is an X client anyway")
            << ShowPlacement::XClients << "feh.desktop" << true << none;
        // Differs from the script two rows on only in having a desktop id. An unknown id gives no
        // variables to make it an X client, so it counts as not placeable, while a program started
        // directly does not need them.
        QTest::newRow("an unknown viewer on GNOME")
            << ShowPlacement::XClients << "org.example.Viewer.desktop" << false << none;
        QTest::newRow("a script on GNOME") << ShowPlacement::XClients << QString() << true << none;
        // Not placeable, yet the variables are still given: they follow from the desktop id alone,
        // and whether they are of use is for the placement to say.
        QTest::newRow("Evince where only names work")
            << ShowPlacement::OutputOnly << "org.gnome.Evince.desktop" << false << gtk;
        QTest::newRow("a script where only names work")
            << ShowPlacement::OutputOnly << QString() << false << none;
        // Sway moves any window by its IPC, so even an unknown viewer can be placed.
        QTest::newRow("an unknown viewer under sway")
            << ShowPlacement::SwayIpc << "org.example.Viewer.desktop" << true << none;
        QTest::newRow("a script under X11") << ShowPlacement::XDisplay << QString() << true << none;
    }
    void aShowReachesTheProjectorAsTheDesktopAllows()
    {
        QFETCH(ShowPlacement, placement);
        QFETCH(QString, desktopId);
        QFETCH(bool, placed);
        QFETCH(QStringList, x11Environment);
        QCOMPARE(ShowCanBePlaced(placement, desktopId), placed);
        QCOMPARE(X11ClientEnvironmentFor(desktopId), x11Environment);
    }

    // On a desktop session of its own the choice reads the environment; a sway socket there
    // wins without the X display being asked.
    void thisSessionIsReadFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("swaySocket");
        QTest::addColumn<QByteArray>("i3Socket");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QString>("socket");
        // The socket is set in the environment but must not show up in the offer, as X11 has no
        // use for it.
        QTest::newRow("an X11 session keeps no socket")
            << QByteArray("x11") << QByteArray("/s.sock") << QByteArray() << false << QString();
        // Both variables hold a path, and SWAYSOCK's is taken. In the next row it holds none, so
        // I3SOCK's counts.
        QTest::newRow("sway") << QByteArray("wayland") << QByteArray("/s.sock")
                              << QByteArray("/i.sock") << true << "/s.sock";
        QTest::newRow("only i3's name for it")
            << QByteArray("wayland") << QByteArray() << QByteArray("/i.sock") << true << "/i.sock";
    }
    void thisSessionIsReadFromTheEnvironment()
    {
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, swaySocket);
        QFETCH(QByteArray, i3Socket);
        QFETCH(bool, wayland);
        QFETCH(QString, socket);
        // Kept before anything is changed, in the order in which they are put back below.
        const QByteArray keep[] = {qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"),
                                   qgetenv("SWAYSOCK"), qgetenv("I3SOCK")};
        qputenv("XDG_SESSION_TYPE", sessionType);
        // Out of the way, so that the session type alone tells whether this is Wayland.
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("SWAYSOCK", swaySocket);
        qputenv("I3SOCK", i3Socket);
        // Everything is read in this one call, so the environment can be put back before the first
        // comparison, which may leave the method.
        const SessionOffer offer = ThisSession();
        qputenv("XDG_SESSION_TYPE", keep[0]);
        qputenv("WAYLAND_DISPLAY", keep[1]);
        qputenv("SWAYSOCK", keep[2]);
        qputenv("I3SOCK", keep[3]);
        QCOMPARE(offer.wayland, wayland);
        QCOMPARE(offer.swaySocket, socket);
        // Holds for each row, even if the tests run on a desktop with a window manager. The X11
        // row loses nothing by it, since XDisplay is chosen with or without one.
        QVERIFY(!offer.xWindowManager);
    }
};

QTEST_GUILESS_MAIN(TestShowPlacement)
#include "tst_showplacement.moc"
