#include "media/cmonitors.h"
#include "media/monitorlist.h"
#include "project/vorlentdataset.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

/**
 * Monitor numbers on the screens of a real platform: this program runs itself on the headless
 * platform with several screens, listed out of their places, and reads what it numbered.
 */
class TestMonitorOrder : public QObject
{
    Q_OBJECT

private slots:
    void numbersFollowThePositionNotThePrimary_data()
    {
        QTest::addColumn<QByteArray>("screens"); // in the platform's order
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("two, the primary on the right")
            << QByteArray(R"([{"name": "laptop", "x": 1920, "y": 0, "width": 1280, "height": 800},
                              {"name": "projector", "x": 0, "y": 0, "width": 1920, "height": 1080}])")
            << QStringList{"projector (1920 x 1080)", "laptop (1280 x 800)"};
        QTest::newRow("three, listed out of place, a scaled 4K projector")
            << QByteArray(R"([{"name": "middle", "x": 1280, "y": 0, "width": 1920, "height": 1080},
                              {"name": "right", "x": 3200, "y": 0, "width": 1920, "height": 1080,
                               "dpr": 2},
                              {"name": "left", "x": 0, "y": 0, "width": 1280, "height": 1024}])")
            << QStringList{"left (1280 x 1024)", "middle (1920 x 1080)", "right (3840 x 2160)"};
    }
    void numbersFollowThePositionNotThePrimary()
    {
        QFETCH(QByteArray, screens);
        QFETCH(QStringList, listed);
        QTemporaryDir folder;
        QFile config(folder.filePath("screens.json"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(R"({"screens": )" + screens + "}");
        config.close();

        QProcess process;
        process.setProgram(QCoreApplication::applicationFilePath());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
        environment.insert("VORLENT_LIST_MONITORS", "1");
        process.setProcessEnvironment(environment);
        process.start();
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        QStringList lines =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // Which screen the headless platform makes primary is its own affair; one is.
        QCOMPARE(lines.filter(QStringLiteral(" (*)")).size(), 1);
        lines.replaceInStrings(QStringLiteral(" (*)"), QString());
        QCOMPARE(lines, listed);
    }
};

// The child: the monitor list as the editor will show it, one entry a line.
static int listMonitors(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    VorlentDataset project;
    const MonitorList list = FillMonitorList(CMonitors(), project);
    QTextStream out(stdout);
    for (size_t i = 1; i < list.entries.size(); ++i)
        out << list.entries[i].text << '\n';
    return 0;
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("VORLENT_LIST_MONITORS"))
        return listMonitors(argc, argv);
    QCoreApplication application(argc, argv);
    TestMonitorOrder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monitororder.moc"
