/*
 * Checks the order in which a list of pictures is walked and the commands that keys and mouse
 * buttons give in the viewer. Tests with a table come in pairs: a _data slot fills it, and Qt Test
 * runs the slot of the same name once for each row. The walking tests build a fresh
 * PictureSequence, call start() and then step through it, so no state passes from one row to the
 * next. The key tests put a press through TranslateToWindowsKey() and hand the virtual key it
 * gives to ViewerCommandForKey().
 */
#include "media/picturesequence.h"
#include "media/viewerinput.h"
#include "platform/virtualkeymapping.h"

#include <QtTest>

// Test tables keep their cells in QVariant, so an enum used as a column type has to be known to
// Qt's meta-type system. The macro belongs at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(ViewerStep)
Q_DECLARE_METATYPE(ViewerCommand)

namespace {

// "n" steps forward, "p" back; the answer of each step as one letter: s(how), c(lose), -(stay).
QString walk(PictureSequence &sequence, const QString &steps)
{
    QString answers;
    for (const QChar step : steps) {
        // The look ahead has to be taken before the step, because next() and previous() move the
        // sequence and the same question would then be asked from another place.
        const ViewerStep foreseen = step == u'n' ? sequence.nextStep() : sequence.previousStep();
        const ViewerStep answer = step == u'n' ? sequence.next() : sequence.previous();
        answers += answer == ViewerStep::Show ? u's' : answer == ViewerStep::Close ? u'c' : u'-';
        // QCOMPARE returns without a value and so cannot be used in a function that returns a
        // string. The extra letter makes the answers longer than expected, and the caller's
        // comparison fails instead.
        if (foreseen != answer)
            answers += u'?'; // the look before the step must tell what the step does
    }
    return answers;
}

} // namespace

class TestPictureSequence : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("index");

        const auto row = [](const char *name, const char *list, const char *steps,
                            const char *answers, int index) {
            QTest::newRow(name) << QString::fromUtf8(list) << QString::fromUtf8(steps)
                                << QString::fromUtf8(answers) << index;
        };
        // The last column is the index after the walk. Neither a step back on the first picture
        // nor the closing step past the last one moves it, so both one-picture rows end at 0.
        row("one picture: back does nothing", "a", "p", "-", 0);
        row("one picture: forward closes", "a", "n", "c", 0);
        // Traced: back on a stays (-), forward shows b (s) and c (s), and the fourth step closes
        // (c) with the index still on c, 2.
        row("three: back on the first, then to the end", "a;b;c", "pnnn", "-ssc", 2);
        row("forward and back", "a;b;c", "nppn", "ss-s", 1);
        // An empty name closes the viewer, but the index does move onto it: from a at 0 the step
        // lands on the empty name at 1, and c is never reached.
        row("two separators in a row end the viewing", "a;;c", "n", "c", 1);
        // The list starts on the empty name at 0. Forward shows b, and back returns to 0, where
        // the empty name closes instead of staying.
        row("an empty first name ends it from behind", ";b", "np", "sc", 0);
        row("the same picture twice", "a;a", "nn", "sc", 1);
    }

    void steps()
    {
        QFETCH(QString, list);
        QFETCH(QString, steps);
        QFETCH(QString, answers);
        QFETCH(int, index);
        PictureSequence sequence;
        // split() keeps empty parts by default, so "a;;c" becomes three names. A list whose first
        // name is empty must still start, since only a list without names is turned down.
        QVERIFY(sequence.start(list.split(u';'), QString()));
        QCOMPARE(sequence.index(), 0);
        QCOMPARE(walk(sequence, steps), answers);
        QCOMPARE(sequence.index(), index);
    }

    void noNamesShowNothing()
    {
        PictureSequence sequence;
        QVERIFY(!sequence.start({}, QStringLiteral("z")));
        QCOMPARE(sequence.count(), 0);
        QVERIFY(sequence.currentPath().isEmpty());
        QVERIFY(sequence.lookAhead().isEmpty());
    }

    void namesPastTheFiftiethAreDropped()
    {
        QStringList names;
        // Sixty names are p0 to p59. With fifty kept, the last is p49, which is 49 steps from the
        // first; the fiftieth step has to close.
        for (int i = 0; i < 60; ++i)
            names.append(QStringLiteral("p%1.jpg").arg(i));
        PictureSequence sequence;
        QVERIFY(sequence.start(names, QString()));
        QCOMPARE(sequence.count(), 50);
        for (int i = 0; i < 49; ++i)
            QCOMPARE(sequence.next(), ViewerStep::Show);
        QCOMPARE(sequence.currentPath(), QStringLiteral("p49.jpg"));
        QCOMPARE(sequence.next(), ViewerStep::Close);
    }

    void fillModeFromTheFirstLetter_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("mode");
        // Only the first character decides, in either case, and nothing is trimmed: "Zoom" zooms,
        // while " z" starts with a space and gives the normal mode.
        QTest::newRow("z") << "z" << int(FillMode::FillZoom);
        QTest::newRow("Zoom") << "Zoom" << int(FillMode::FillZoom);
        QTest::newRow("s") << "s" << int(FillMode::FillStretch);
        QTest::newRow("Stretch /x") << "Stretch /x" << int(FillMode::FillStretch);
        QTest::newRow("empty") << "" << int(FillMode::FillNormal);
        QTest::newRow("another letter") << "normal" << int(FillMode::FillNormal);
        QTest::newRow("a space first") << " z" << int(FillMode::FillNormal);
    }

    void fillModeFromTheFirstLetter()
    {
        QFETCH(QString, arguments);
        QFETCH(int, mode);
        // The mode is checked twice, straight from the argument text and as start() stores it, so
        // that the two cannot drift apart.
        QCOMPARE(int(ViewerFillMode(arguments)), mode);
        PictureSequence sequence;
        sequence.start({QStringLiteral("a.jpg")}, arguments);
        QCOMPARE(int(sequence.fillMode()), mode);
    }

    void lookAhead_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("forward");
        QTest::addColumn<QString>("wanted");
        // The order is what counts: the picture on screen, the next, the previous, then the one
        // after the next. From b in a;b;c;d that gives b, c, a, d; from d only d and c remain.
        QTest::newRow("first") << "a;b;c;d" << 0 << "a;b;c";
        QTest::newRow("second") << "a;b;c;d" << 1 << "b;c;a;d";
        QTest::newRow("last") << "a;b;c;d" << 3 << "d;c";
        // An empty name ends the viewing, so nothing behind it is wanted.
        QTest::newRow("nothing past an empty name") << "a;;c;d" << 0 << "a";
        QTest::newRow("each picture once") << "a;a;b" << 0 << "a;b";
        // The name on screen comes first even when it is empty, as the list may begin with such a
        // name.
        QTest::newRow("an empty name on screen") << ";b;c" << 0 << ";b;c";
    }

    void lookAhead()
    {
        QFETCH(QString, list);
        QFETCH(int, forward);
        QFETCH(QString, wanted);
        PictureSequence sequence;
        sequence.start(list.split(u';'), QString());
        for (int i = 0; i < forward; ++i)
            QCOMPARE(sequence.next(), ViewerStep::Show);
        QCOMPARE(sequence.lookAhead(), wanted.split(u';'));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<ViewerCommand>("command");
        QTest::addColumn<int>("ownBlackScreenKey");
        const int none = int(Qt::NoModifier);
        QTest::newRow("Backspace")
            << int(Qt::Key_Backspace) << none << ViewerCommand::Previous << 0;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << ViewerCommand::Previous << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << ViewerCommand::Previous << 0;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << ViewerCommand::Previous << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << ViewerCommand::Close << 0;
        QTest::newRow("X") << int(Qt::Key_X) << none << ViewerCommand::Close << 0;
        QTest::newRow("Shift+X") << int(Qt::Key_X) << int(Qt::ShiftModifier) << ViewerCommand::Close
                                 << 0;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << ViewerCommand::Next << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << ViewerCommand::Next << 0;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << ViewerCommand::Next << 0;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << ViewerCommand::Next << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << ViewerCommand::Next << 0;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << ViewerCommand::Next << 0;
        QTest::newRow("F5") << int(Qt::Key_F5) << none << ViewerCommand::Next << 0;
        QTest::newRow("Shift+F5 of a remote")
            << int(Qt::Key_F5) << int(Qt::ShiftModifier) << ViewerCommand::Next << 0;
        // With 0 as own key, B steps on like Tab does. The row "own black-screen key" presses the
        // same B with 'B' set, and the own key then wins over stepping.
        QTest::newRow("B") << int(Qt::Key_B) << none << ViewerCommand::Next << 0;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << ViewerCommand::Next << 0;
        QTest::newRow("period") << int(Qt::Key_Period) << none << ViewerCommand::BlackScreen << 0;
        QTest::newRow("keypad period")
            << int(Qt::Key_Period) << int(Qt::KeypadModifier) << ViewerCommand::BlackScreen << 0;
        QTest::newRow("own black-screen key")
            << int(Qt::Key_B) << none << ViewerCommand::BlackScreen << int('B');
        // A modifier pressed by itself must not step, or the viewer would move on before the rest
        // of a key combination arrives.
        QTest::newRow("Shift alone")
            << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << ViewerCommand::None << 0;
        QTest::newRow("Control alone")
            << int(Qt::Key_Control) << int(Qt::ControlModifier) << ViewerCommand::None << 0;
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier) << ViewerCommand::None
                                << 0;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(ViewerCommand, command);
        QFETCH(int, ownBlackScreenKey);
        // As the viewer reads them: through the virtual-key translation.
        const NativeKeyPress press{key, Qt::KeyboardModifiers(modifiers), 0, false};
        QCOMPARE(ViewerCommandForKey(TranslateToWindowsKey(press).virtualKey, press.modifiers,
                                     ownBlackScreenKey),
                 command);
    }

    void keysKeepTheirPlaceOnOtherLayouts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("nativeScanCode"); // the X key code of the physical key
        QTest::addColumn<ViewerCommand>("command");
        // The Qt key is a Cyrillic letter here, so the row can only close if the translation goes
        // by the physical key code.
        QTest::newRow("X key on a Cyrillic layout")
            << 0x0427 /* Ч */ << quint32(53) << ViewerCommand::Close;
        QTest::newRow("B key on a Cyrillic layout")
            << 0x0418 /* И */ << quint32(56) << ViewerCommand::Next;
    }
    void keysKeepTheirPlaceOnOtherLayouts()
    {
        QFETCH(int, key);
        QFETCH(quint32, nativeScanCode);
        QFETCH(ViewerCommand, command);
        const NativeKeyPress press{key, Qt::NoModifier, nativeScanCode, false};
        QCOMPARE(ViewerCommandForKey(TranslateToWindowsKey(press).virtualKey, press.modifiers),
                 command);
    }

    void buttons()
    {
        // The middle button gives None, so a button without a task leaves the picture where it is.
        QCOMPARE(ViewerCommandForButton(Qt::LeftButton), ViewerCommand::Next);
        QCOMPARE(ViewerCommandForButton(Qt::RightButton), ViewerCommand::Previous);
        QCOMPARE(ViewerCommandForButton(Qt::MiddleButton), ViewerCommand::None);
    }
};

// Runs with a QCoreApplication only. A test that needs a window, a pixmap or a screen cannot be
// added here without changing this macro.
QTEST_GUILESS_MAIN(TestPictureSequence)
#include "tst_picturesequence.moc"
