// Real key presses on a real X display: xdotool types them through the X server, so they arrive
// with the key codes, modifiers and scan codes of a keyboard or a presenter remote.
#include "presentation/cwndpresentatie.h"
#include "presentation/presentationrig.h"
#include "support/x11requirements.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// Each case builds its own rig and window, types into it through xdotool and reads the outcome
// from the dataset and the rig.
class TestX11PresentationKeys : public QObject
{
    Q_OBJECT

private:
    // Splits the keys at spaces and hands them to a single xdotool call, 20 milliseconds apart.
    // The call blocks until xdotool has ended, so the window handles the keys only once the caller
    // runs the event loop again; hence the QTRY checks afterwards. False means that xdotool did
    // not start, crashed or gave an exit code other than 0.
    static bool type(const QString &keys)
    {
        const QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"),
                                    QStringLiteral("20")};
        return QProcess::execute(QStringLiteral("xdotool"),
                                 arguments + keys.split(u' ', Qt::SkipEmptyParts)) == 0;
    }

private slots:
    // A failure here makes Qt Test skip the test functions, so none of them waits for keys that
    // cannot come.
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({QStringLiteral("xdotool")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void keysOfKeyboardsAndRemotes_data()
    {
        QTest::addColumn<int>("remoteType");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("selected");    // the selection afterwards
        QTest::addColumn<QString>("started"); // the row started, "" for none
        QTest::addColumn<QString>("sounds");
        QTest::addColumn<bool>("closed");

        // The selection starts on row 1 (of rows 0 to 4).
        QTest::newRow("page down") << 0 << "Next" << 2 << ""
                                   << "" << false;
        QTest::newRow("up") << 0 << "Up" << 0 << ""
                            << "" << false;
        QTest::newRow("enter") << 0 << "Return" << 1 << "row1"
                               << "" << false;
        QTest::newRow("keypad enter") << 0 << "KP_Enter" << 1 << "row1"
                                      << "" << false;
        // A digit selects and starts in one go: 3 stands for row 2, one less, as the rows count
        // from 0.
        QTest::newRow("digit 3") << 0 << "3" << 2 << "row2"
                                 << "" << false;
        QTest::newRow("keypad 5") << 0 << "KP_5" << 4 << "row4"
                                  << "" << false;
        QTest::newRow("logitech (volledig): escape") << 0 << "Escape" << 1 << "row1"
                                                     << "" << false;
        // Escape starts row 1 under type 0; under type 1 it must do nothing, and F5 starts the row
        // instead.
        QTest::newRow("logitech (veilig): escape") << 1 << "Escape" << 1 << ""
                                                   << "" << false;
        QTest::newRow("logitech (veilig): f5") << 1 << "F5" << 1 << "row1"
                                               << "" << false;
        QTest::newRow("kensington: b") << 2 << "b" << 1 << "row1"
                                       << "" << false;
        // At the top B is the remote's blank button: it never ends the evening.
        QTest::newRow("kensington: shift+b") << 2 << "shift+b" << 1 << ""
                                             << "" << false;
        QTest::newRow("logitech: b") << 0 << "b" << 1 << ""
                                     << "" << false;
        // The window closes on x, yet the c typed behind it must still switch capture mode, or the
        // wait in the test body times out.
        QTest::newRow("x") << 0 << "x" << 1 << ""
                           << "" << true;
        // Under type 3 Escape and F5 from a keyboard sound the bell and start nothing, while Tab
        // starts the selected row.
        QTest::newRow("maxxter: escape of a keyboard") << 3 << "Escape" << 1 << ""
                                                       << "bell" << false;
        QTest::newRow("maxxter: f5 of a keyboard") << 3 << "F5" << 1 << ""
                                                   << "bell" << false;
        QTest::newRow("maxxter: tab") << 3 << "Tab" << 1 << "row1"
                                      << "" << false;
        QTest::newRow("shift+g") << 0 << "shift+g" << 1 << ""
                                 << "bell" << false;
    }

    void keysOfKeyboardsAndRemotes()
    {
        QFETCH(int, remoteType);
        QFETCH(QString, keys);
        QFETCH(int, selected);
        QFETCH(QString, started);
        QFETCH(QString, sounds);
        QFETCH(bool, closed);

        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        // The row number in each path lets the launcher's list tell which row was started.
        for (int row = 0; row < 5; ++row)
            rig.setFile(row, QStringLiteral("/shows/row%1.pdf").arg(row));
        project.SerieRemoteType = remoteType;
        project.LastStarted = 1;
        CWndPresentatie window(project, rig.playback);
        QSignalSpy closedSpy(&window, &CWndPresentatie::presentationClosed);
        window.PlaceOnMonitor();
        // The X server sends typed keys to the window that has the focus, so typing has to wait
        // until this one is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // C switches capture mode whatever the remote: when it has arrived, so has the key.
        QVERIFY(type(keys + QStringLiteral(" c")));
        QTRY_COMPARE(project.CaptureMode, 1);

        // LastStarted also holds the selection: after page down it is 2 though nothing was
        // launched.
        QCOMPARE(project.LastStarted, selected);
        // The whole list is compared, so a second launch fails the test just as a missing one
        // does.
        const QStringList launched =
            started.isEmpty() ? QStringList()
                              : QStringList{QStringLiteral("/shows/%1.pdf").arg(started)};
        QCOMPARE(rig.launcher.launched, launched);
        QCOMPARE(rig.effects.played.join(u','), sounds);
        QCOMPARE(closedSpy.count(), closed ? 1 : 0);
    }

    void downWalksRoundTheRows()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        // Five rows get a file, so the six presses go to rows 0, 1, 2, 3, 4 and then back to 0.
        for (int row = 0; row < 5; ++row)
            rig.setFile(row, QStringLiteral("/shows/row%1.pdf").arg(row));
        CWndPresentatie window(project, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(type(QStringLiteral("Down Down Down Down Down Down")));
        QTRY_COMPARE(project.LastStarted, 0); // six steps round five rows from no selection
        QCOMPARE(project.SelectionVisible, 1);
    }
};

QTEST_MAIN(TestX11PresentationKeys)
#include "tst_x11_presentationkeys.moc"
