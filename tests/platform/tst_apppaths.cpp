#include "platform/apppaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void filesBesideTheExecutable()
    {
        QTemporaryDir folder;
        const AppPaths paths = AppPaths::forExecutable(folder.filePath("vorlent"));
        QCOMPARE(paths.baseName, QString("vorlent"));
        QCOMPARE(paths.defaultProjectPath, folder.filePath("vorlent.vrl"));
        QCOMPARE(paths.gongWavPath, folder.filePath("vorlent.wav"));
        QCOMPARE(paths.volumeHelperPath, folder.filePath("vorlent-volume"));
        QVERIFY(!paths.volumeHelperFound);
    }

    void theVolumeHelperMustBeRunnable()
    {
        QTemporaryDir folder;
        QFile helper(folder.filePath("vorlent-volume"));
        QVERIFY(helper.open(QIODevice::WriteOnly));
        helper.close();
        QVERIFY(!AppPaths::forExecutable(folder.filePath("vorlent")).volumeHelperFound);
        helper.setPermissions(helper.permissions() | QFileDevice::ExeOwner);
        QVERIFY(AppPaths::forExecutable(folder.filePath("vorlent")).volumeHelperFound);
    }
};

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
