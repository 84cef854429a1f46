// SIGTERM, SIGINT and SIGHUP reach the program as a signal on its own thread, once: the second
// one ends the program the usual way, and a signal ignored from the start stays ignored.
#include "platform/terminationsignals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {

void (*dispositionOf(int signalNumber))(int)
{
    struct sigaction current = {};
    sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

} // namespace

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void aSignalAsksOnceThenTheDefaultReturns_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void aSignalAsksOnceThenTheDefaultReturns()
    {
        QFETCH(int, signalNumber);
        TerminationSignals termination;
        QSignalSpy asked(&termination, &TerminationSignals::terminationRequested);
        QVERIFY(dispositionOf(signalNumber) != SIG_DFL);
        QCOMPARE(raise(signalNumber), 0); // handled: the test program lives on
        QTRY_COMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toInt(), signalNumber);
        QCOMPARE(termination.received(), signalNumber);
        // A second one would end the program at once.
        QVERIFY(dispositionOf(signalNumber) == SIG_DFL);
    }

    void aSignalIgnoredFromTheStartStaysIgnored()
    {
        signal(SIGHUP, SIG_IGN); // as nohup starts a program
        {
            TerminationSignals termination;
            QSignalSpy asked(&termination, &TerminationSignals::terminationRequested);
            QVERIFY(dispositionOf(SIGHUP) == SIG_IGN);
            QCOMPARE(raise(SIGHUP), 0);
            QCoreApplication::processEvents();
            QCOMPARE(asked.count(), 0);
            QVERIFY(dispositionOf(SIGTERM) != SIG_DFL);
        }
        QVERIFY(dispositionOf(SIGHUP) == SIG_IGN);
        QVERIFY(dispositionOf(SIGTERM) == SIG_DFL); // given back when the watcher goes
        signal(SIGHUP, SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
