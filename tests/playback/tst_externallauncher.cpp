#include "platform/processlauncher.h"
#include "playback/externallauncher.h"
#include "project/uitranslation.h"
#include "support/recordingmessagesink.h"

#include <QTest>

namespace {

class ScriptedLauncher : public ProcessLauncher
{
public:
    Result launch(const QString &path, const QStringList &arguments) override
    {
        launchedPath = path;
        launchedArguments = arguments;
        return answer;
    }
    bool hasEnded(qint64) override { return true; }
    void terminate(qint64) override {}
    void release(qint64) override {}

    Result answer;
    QString launchedPath;
    QStringList launchedArguments;
};

} // namespace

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
    ScriptedLauncher processes;
    processes.answer = {4242, ProcessLauncher::Failure::None, {}};
    RecordingMessageSink messages;
    ExternalLauncher launcher(processes, messages);
    QCOMPARE(launcher.launch(QStringLiteral("/shows/club.pps"), QStringLiteral("/s \"a b\"")),
             qint64(4242));
    QCOMPARE(processes.launchedPath, QStringLiteral("/shows/club.pps"));
    QCOMPARE(processes.launchedArguments, (QStringList{"/s", "a b"}));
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

    const UiTranslation translation(language);
    ScriptedLauncher processes;
    processes.answer = {0, failure, QStringLiteral("Permission denied")};
    RecordingMessageSink messages;
    ExternalLauncher launcher(processes, messages);
    QCOMPARE(launcher.launch(QStringLiteral("/shows/club.pps"), {}), qint64(0));
    QCOMPARE(messages.messages, QStringList{expected});
}

QTEST_GUILESS_MAIN(TestExternalLauncher)
#include "tst_externallauncher.moc"
