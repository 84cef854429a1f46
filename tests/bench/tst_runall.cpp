/*
 * Tests a shell script from outside, by its exit code and its two output streams. Each test fills
 * a temporary build folder with small shell scripts posing as benchmarks, passes that folder to
 * the script and reads the finished process. The folder must be complete before the run starts.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

/** bench/run-all.sh over a made-up build folder: it runs the benchmark programs and nothing else.
 */
class TestRunAll : public QObject
{
    Q_OBJECT

private:
    // A failing QVERIFY in here returns from this helper only; the test then goes on and fails at
    // its own checks.
    static void writeProgram(const QString &path, const QByteArray &body)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }

    // The process comes back after at most 30 s and belongs to the caller, who holds it in a
    // unique_ptr.
    static QProcess *runAll(const QString &buildFolder)
    {
        auto *process = new QProcess;
        process->setProgram(QStringLiteral("sh"));
        process->setArguments(
            {QStringLiteral(VORLENT_SOURCE_DIR "/bench/run-all.sh"), buildFolder});
        process->start();
        process->waitForFinished(30000);
        return process;
    }

private slots:
    void runsOnlyTheBenchmarkPrograms()
    {
        QTemporaryDir build;
        // A folder whose name also begins with bench_ must not be taken for a program.
        QVERIFY(QDir(build.path()).mkpath("bench/bench_render_autogen"));
        writeProgram(build.filePath("bench/bench_render"), "echo rendered");
        QFile notExecutable(build.filePath("bench/bench_notes.txt"));
        QVERIFY(notExecutable.open(QIODevice::WriteOnly));
        notExecutable.close();

        std::unique_ptr<QProcess> process(runAll(build.path()));
        const QString output = QString::fromUtf8(process->readAllStandardOutput());
        const QString errors = QString::fromUtf8(process->readAllStandardError());
        QCOMPARE(process->exitCode(), 0);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        QVERIFY(output.contains("rendered"));
        QVERIFY(!output.contains("autogen"));
    }

    void aFailingBenchmarkFailsTheRun()
    {
        QTemporaryDir build;
        QVERIFY(QDir(build.path()).mkpath("bench"));
        writeProgram(build.filePath("bench/bench_broken"), "exit 3");
        writeProgram(build.filePath("bench/bench_fine"), "echo fine");

        std::unique_ptr<QProcess> process(runAll(build.path()));
        // The benchmark's own code 3 becomes 1, and bench_fine still runs after the broken one.
        QCOMPARE(process->exitCode(), 1);
        QVERIFY(process->readAllStandardOutput().contains("fine"));
    }
};

QTEST_GUILESS_MAIN(TestRunAll)
#include "tst_runall.moc"
