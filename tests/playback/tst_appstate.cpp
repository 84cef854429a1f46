/*
 * Checks how the list of projects grows when the current one is left: its path goes in front, one
 * already in front is not added again, and an empty path changes nothing. Each row sets up a fresh
 * state and compares the whole list, order included.
 */
#include "playback/appstate.h"

#include <QtTest>

class TestAppState : public QObject
{
    Q_OBJECT

private slots:
    void historyKeepsEachProjectLeftOnce_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("expected");
        const QString a = QStringLiteral("/avond/a.vrl");
        const QString b = QStringLiteral("/avond/b.vrl");
        QTest::newRow("first") << QStringList() << a << QStringList{a};
        QTest::newRow("another") << QStringList{b} << a << QStringList{a, b};
        // The result stays a, b and does not become a, a, b.
        QTest::newRow("the same again") << QStringList{a, b} << a << QStringList{a, b};
        // A new evening that was never saved: Back would have nowhere to go.
        QTest::newRow("never saved") << QStringList{b} << QString() << QStringList{b};
    }

    void historyKeepsEachProjectLeftOnce()
    {
        QFETCH(QStringList, history);
        QFETCH(QString, current);
        QFETCH(QStringList, expected);
        AppState state;
        state.history = history;
        state.current.ProjectPath = current;
        state.rememberCurrentInHistory();
        QCOMPARE(state.history, expected);
    }
};

QTEST_GUILESS_MAIN(TestAppState)
#include "tst_appstate.moc"
