/*
 * Checks the table of key commands and the two functions that read a user's own key codes: one
 * maps a pressed key to the fixed key it stands for, the other lists the keys that are kept from
 * shows. A test fills an OwnKeyCodes array, indexed by the command's number, and compares the
 * outcome. Slot n belongs to table entry n - 1, because slot 0 has no command.
 */
#include "project/keycommand.h"
#include "project/uitranslation.h"

#include <QtTest>

class TestKeyCommand : public QObject
{
    Q_OBJECT

private slots:
    void ownKeysStandForFixedKeys_data()
    {
        // The rows for slots 8, 16 and 17 pin the ends of the digit range: '1' to '9' run upwards,
        // and series 10 wraps to '0'.
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("standsFor");
        QTest::newRow("start") << 1 << int(VirtualKey::Enter);
        QTest::newRow("previous") << 2 << int('P');
        QTest::newRow("next") << 3 << int('N');
        QTest::newRow("level up") << 4 << int('B');
        QTest::newRow("gong") << 5 << int('G');
        QTest::newRow("capture") << 6 << int('C');
        QTest::newRow("row mode") << 7 << int('R');
        QTest::newRow("start 1") << 8 << int('1');
        QTest::newRow("start 9") << 16 << int('9');
        QTest::newRow("start 10") << 17 << int('0');
        QTest::newRow("close") << 18 << int('X');
        QTest::newRow("black screen") << 19 << int(VirtualKey::Period);
    }
    void ownKeysStandForFixedKeys()
    {
        QFETCH(int, slot);
        QFETCH(int, standsFor);
        OwnKeyCodes codes{};
        // The other slots stay zero, so only the slot under test can match this code.
        codes[slot] = VirtualKey::F1 + 3;
        QCOMPARE(ResolveOwnKey(codes, VirtualKey::F1 + 3), standsFor);
        QCOMPARE(keyCommandTable()[slot - 1].standsForKey, standsFor);
        QCOMPARE(int(keyCommandTable()[slot - 1].command), slot);
    }

    void dutchLabels()
    {
        // Has to exist before the table is fetched for the labels to be Dutch.
        const UiTranslation dutch(UiLanguage::Dutch);
        const auto table = keyCommandTable();
        QCOMPARE(table[0].label, QString("Serie starten"));
        // Backspace selects the previous series; B goes one level back, X closes the window.
        QCOMPARE(table[1].fixedKeys, QString("P, omhoog, links, backspace, PgUp"));
        QCOMPARE(table[2].fixedKeys, QString("N, omlaag, rechts, PgDn"));
        QCOMPARE(table[3].label, QString("Een niveau terug"));
        QCOMPARE(table[3].fixedKeys, QString("B"));
        QCOMPARE(table[17].label, QString("Venster sluiten"));
        QCOMPARE(table[7].label, QString("Start serie 1"));
        QCOMPARE(table[16].label, QString("Start serie 10"));
        QCOMPARE(table[16].fixedKeys, QString("0"));
        QCOMPARE(table[18].label, QString("Zwart scherm"));
        QCOMPARE(table[18].fixedKeys, QString("."));
    }

    void unboundKeysAndTheUnusedSlot()
    {
        OwnKeyCodes codes{};
        codes[0] = 65; // slot 0 is stored but binds nothing
        // A key that no slot binds comes back unchanged.
        QCOMPARE(ResolveOwnKey(codes, 65), 65);
        // Empty slots hold 0, so key 0 must not match slot 1 and turn into Enter.
        QCOMPARE(ResolveOwnKey(codes, 0), 0);
    }

    void keysTakenFromShows()
    {
        OwnKeyCodes codes{};
        const QList<int> black{VirtualKey::Period, VirtualKey::NumpadDecimal};
        // The comparison covers the order too: fixed black screen keys, the own one, then 'B',
        // Escape and the own level-up key.
        QCOMPARE(KeysTakenFromShows(codes, false), black);
        QCOMPARE(KeysTakenFromShows(codes, true), black + QList<int>({'B', VirtualKey::Escape}));
        codes[size_t(KeyCommand::CmdLevelUp)] = 113;
        codes[size_t(KeyCommand::CmdBlackScreen)] = 114;
        // The own level-up code 113 is set but stays out as long as the flag is false.
        QCOMPARE(KeysTakenFromShows(codes, false), black + QList<int>({114}));
        QCOMPARE(KeysTakenFromShows(codes, true),
                 black + QList<int>({114, 'B', VirtualKey::Escape, 113}));
    }

    void theLowerSlotWins()
    {
        OwnKeyCodes codes{};
        codes[2] = 34; // previous series
        codes[8] = 34; // start series 1
        // Slot 8 would have given '1'.
        QCOMPARE(ResolveOwnKey(codes, 34), int('P'));
    }
};

QTEST_GUILESS_MAIN(TestKeyCommand)
#include "tst_keycommand.moc"
