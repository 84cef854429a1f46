#include "project/version.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(180000))
        return {-1, QStringLiteral("%1 did not finish: %2").arg(program, process.errorString())};
    const QString output = QString::fromUtf8(process.readAll());
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, output};
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The build after this one: the last number one higher.
QString nextBuildVersion()
{
    VersionNumbers next = ProgramVersion();
    ++next.build;
    return VersionPlainText(next);
}

} // namespace

/**
 * The package of this build carries the whole program version, so that the next build, a fix,
 * replaces it when a club installs it; a package of the release numbers alone stayed the same
 * from build to build, and the package manager called the old one the newest.
 */
class TestPackageUpgrade : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

    // Makes the package of the build into folder; version empty for the build's own.
    QString makePackage(const QString &folder, const QString &version = {})
    {
        QStringList arguments{
            QStringLiteral("-G"),       QStringLiteral("DEB"),
            QStringLiteral("--config"), QStringLiteral(VORLENT_BINARY_DIR "/CPackConfig.cmake"),
            QStringLiteral("-B"),       m_work.filePath(folder)};
        if (!version.isEmpty())
            arguments << QStringLiteral("-D") << QStringLiteral("CPACK_PACKAGE_VERSION=") + version;
        const Run made = run(QStringLiteral("cpack"), arguments);
        if (made.exitCode != 0) {
            qWarning().noquote() << made.output;
            return {};
        }
        const QStringList debs = QDir(m_work.filePath(folder)).entryList({QStringLiteral("*.deb")});
        return debs.size() == 1 ? m_work.filePath(folder + u'/' + debs.first()) : QString();
    }

    Run dpkg(const QStringList &arguments)
    {
        return run(QStringLiteral("dpkg"),
                   QStringList{QStringLiteral("--root=") + m_work.filePath(QStringLiteral("root")),
                               QStringLiteral("--force-not-root"),
                               QStringLiteral("--force-depends"),
                               QStringLiteral("--log=/dev/null")} +
                       arguments);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        for (const char *tool : {"cpack", "dpkg", "dpkg-deb"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        // A package database of our own, so the machine's is never touched.
        for (const char *folder :
             {"root/var/lib/dpkg/info", "root/var/lib/dpkg/updates", "root/var/lib/dpkg/triggers"})
            QVERIFY(QDir().mkpath(m_work.filePath(QLatin1String(folder))));
        QFile status(m_work.filePath(QStringLiteral("root/var/lib/dpkg/status")));
        QVERIFY(status.open(QIODevice::WriteOnly));
    }

    void thePackageCarriesTheWholeVersion()
    {
        const QString deb = makePackage(QStringLiteral("this"));
        QVERIFY(!deb.isEmpty());
        const Run field =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Version")});
        QCOMPARE(field.output.trimmed(), VersionPlainText());
    }

    void theNextBuildReplacesThisOne()
    {
        const QString current = makePackage(QStringLiteral("current"));
        const QString next = makePackage(QStringLiteral("next"), nextBuildVersion());
        QVERIFY(!current.isEmpty() && !next.isEmpty());
        const Run first = dpkg({QStringLiteral("-i"), current});
        QVERIFY2(first.exitCode == 0, qPrintable(first.output));
        const Run second = dpkg({QStringLiteral("-i"), next});
        QVERIFY2(second.exitCode == 0, qPrintable(second.output));
        const Run installed =
            run(QStringLiteral("dpkg-query"),
                {QStringLiteral("--root=") + m_work.filePath(QStringLiteral("root")),
                 QStringLiteral("-W"), QStringLiteral("-f=${Version}"), QStringLiteral("vorlent")});
        QCOMPARE(installed.output.trimmed(), nextBuildVersion());
    }

    // A new version without its entry in the history (or its release in the metainfo) would
    // reach the club unannounced.
    void theHistoryAndTheMetainfoNameThisVersion()
    {
        const QString changelog =
            readText(QStringLiteral(VORLENT_SOURCE_DIR "/packaging/changelog"));
        const QRegularExpressionMatch top =
            QRegularExpression(QStringLiteral("^vorlent \\(([^)]+)\\)")).match(changelog);
        QVERIFY(top.hasMatch());
        QCOMPARE(top.captured(1), VersionPlainText());
        const QString metainfo = readText(
            QStringLiteral(VORLENT_BINARY_DIR "/packaging/nl.tolvane.Vorlent.metainfo.xml"));
        QVERIFY(
            metainfo.contains(QStringLiteral("<release version=\"%1\"").arg(VersionPlainText())));
    }
};

QTEST_MAIN(TestPackageUpgrade)
#include "tst_packageupgrade.moc"
