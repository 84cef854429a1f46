/*
 * Runs the launcher against a fake process launcher and a recording message sink, so no program
 * starts and no box appears. A successful launch must hand file, arguments and presentation on to
 * the fake and return its pid. A failing one must return 0 and leave one message in the language
 * then in force. The fake's failure and detail have to be set before launch is called.
 */
#include "platform/processlauncher.h"
#include "playback/externallauncher.h"
#include "project/uitranslation.h"
#include "support/fakelauncher.h"
#include "support/recordingmessagesink.h"

#include <QTest>

class TestExternalLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startedShowGivesItsPid();
    void failureIsExplainedInTheUsersLanguage_data();
    void failureIsExplainedInTheUsersLanguage();
};

void TestExternalLauncher::startedShowGivesItsPid()
{
    FakeLauncher processes;
    RecordingMessageSink messages;
    ExternalLauncher launcher(processes, messages);
    const qint64 pid =
        launcher.launch(QStringLiteral("/shows/club.pps"), QStringLiteral("/s \"a b\""),
                        ProcessLauncher::Presentation{true, QStringLiteral("projector"), {}});
    QVERIFY(pid != 0);
    QCOMPARE(pid, processes.lastPid());
    QCOMPARE(processes.launched, QStringList{"/shows/club.pps"});
    // The argument string is split into a list on the way: the quotes keep a b together as one
    // argument and are themselves dropped.
    QCOMPARE(processes.launchedArguments, QList<QStringList>{(QStringList{"/s", "a b"})});
    QCOMPARE(processes.presentations,
             QList<ProcessLauncher::Presentation>({{true, QStringLiteral("projector"), {}}}));
    // A start that succeeds must stay silent, so an extra message fails the test even when the pid
    // is right.
    QVERIFY(messages.messages.isEmpty());
}

void TestExternalLauncher::failureIsExplainedInTheUsersLanguage_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<ProcessLauncher::Failure>("failure");
    QTest::addColumn<QString>("expected");

    using F = ProcessLauncher::Failure;
    const QString shown = QStringLiteral("/shows/club.pps");
    QTest::newRow("en missing") << UiLanguage::English << F::NotFound
                                << QStringLiteral("The file \"%1\" cannot be found.").arg(shown);
    QTest::newRow("nl missing")
        << UiLanguage::Dutch << F::NotFound
        << QStringLiteral("Het bestand \"%1\" is niet gevonden.").arg(shown);
    QTest::newRow("de no application")
        << UiLanguage::German << F::NoApplication
        << QStringLiteral("Auf diesem Computer gibt es kein Programm, um \"%1\" zu öffnen.\n"
                          "Wählen Sie in den Einstellungen der Arbeitsumgebung eine "
                          "Standardanwendung für diese Art von Dateien.")
               .arg(shown);
    QTest::newRow("nl cannot start")
        << UiLanguage::Dutch << F::CannotStart
        << QStringLiteral("\"%1\" kan niet gestart worden:\nPermission denied").arg(shown);
}

void TestExternalLauncher::failureIsExplainedInTheUsersLanguage()
{
    QFETCH(UiLanguage, language);
    QFETCH(ProcessLauncher::Failure, failure);
    QFETCH(QString, expected);

    // Created before the launch and alive until the function returns, so the message is built
    // while this language is in force.
    const UiTranslation translation(language);
    FakeLauncher processes;
    processes.failure = failure;
    // The detail is set for each row, but of the expected texts only the one for CannotStart
    // contains it. The other rows so also check that it is left out.
    processes.failureDetail = QStringLiteral("Permission denied");
    RecordingMessageSink messages;
    ExternalLauncher launcher(processes, messages);
    QCOMPARE(launcher.launch(QStringLiteral("/shows/club.pps"), {},
                             ProcessLauncher::Presentation{}),
             qint64(0));
    // Comparing whole lists checks the count as well: a second message, or none, fails.
    QCOMPARE(messages.messages, QStringList{expected});
}

QTEST_GUILESS_MAIN(TestExternalLauncher)
#include "tst_externallauncher.moc"
