/*
 * Renders presentations to PNG files and parses size texts, then checks what comes out. The
 * dataset is either the demo project read from disk or plain defaults, where only the size or the
 * failure matters. Rendered files go into one temporary folder shared by the tests, and are read
 * back as images, so the checks judge the file itself and not what the export reports. Failing
 * exports must return false and explain themselves through the error text.
 */
#include "presentation/pngexport.h"
#include "project/colorref.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"
#include "support/recordingmessagesink.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestPngExport : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings m_settings;
    // Lives as long as the test object and is shared by all tests, so each output needs a file
    // name of its own.
    QTemporaryDir m_folder;

    static QString demoPath()
    {
        // The macro must be a string literal, as it is joined to the path at compile time.
        // cleanPath folds the two steps up: /src/tests/fixtures would give
        // /src/examples/demo/avond.vrl.
        return QDir::cleanPath(QStringLiteral(VORLENT_FIXTURES "/../../examples/demo/avond.vrl"));
    }

    bool loadDemo(VorlentDataset &project)
    {
        // LoadProject takes a second dataset beside the project; it is dropped on return, as the
        // tests look at project only.
        VorlentDataset saved;
        project.ResetDefaults({});
        saved.ResetDefaults({});
        MachineSettings settings(QStringLiteral("tst_pngexport"));
        RecordingMessageSink messages;
        ProjectFileEnvironment environment{settings, messages, 1920, QString()};
        project.ProjectPath = demoPath();
        return LoadProject(project.ProjectPath, project, saved, true, environment);
    }

private slots:
    void theDemoEveningRendersWithItsPicture()
    {
        VorlentDataset project;
        QVERIFY(loadDemo(project));
        const QString output = m_folder.filePath(QStringLiteral("avond.png"));
        QString error;
        // Filled beforehand, so the check for an empty note proves that the export clears it.
        QString note = QStringLiteral("left from before");
        QVERIFY2(ExportPresentationPng(project, output, QSize(1280, 720), &error, &note),
                 qPrintable(error));
        QVERIFY(error.isEmpty());
        QVERIFY(note.isEmpty());

        const QImage frame(output);
        QCOMPARE(frame.size(), QSize(1280, 720));
        // The picture, not the plain background colour, fills the space between the rows.
        const QColor sky = frame.pixelColor(20, 300);
        QVERIFY(sky != ColorRef::toQColor(project.RGB1));
        QVERIFY(sky.blue() > sky.green());
        // The title row keeps its own colour up to the corner, so the picture must not be drawn
        // over it.
        QCOMPARE(frame.pixelColor(2, 2), ColorRef::toQColor(project.Titel_RGB1));
        // The zoomed picture reaches both sides: no bars of the background colour.
        QVERIFY(frame.pixelColor(1, 300) != ColorRef::toQColor(project.RGB1));
        QVERIFY(frame.pixelColor(1278, 300) != ColorRef::toQColor(project.RGB1));
    }

    void defaultSizeIsFullHd()
    {
        VorlentDataset project;
        project.ResetDefaults({});
        const QString output = m_folder.filePath(QStringLiteral("leeg.png"));
        // The error pointer may be null and the note left out.
        QVERIFY(ExportPresentationPng(project, output, kDefaultExportSize, nullptr));
        QCOMPARE(QImage(output).size(), QSize(1920, 1080));
    }

    void unwritableOutputFailsWithAMessage_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("missing folder") << m_folder.filePath(QStringLiteral("nergens/x.png"));
        // The path exists but is a folder, so it cannot be written as a file.
        QTest::newRow("a folder") << m_folder.path();
    }

    void unwritableOutputFailsWithAMessage()
    {
        QFETCH(QString, output);
        VorlentDataset project;
        project.ResetDefaults({});
        QString error;
        QVERIFY(!ExportPresentationPng(project, output, QSize(64, 36), &error));
        QVERIFY(error.contains(output));
    }

    void anExistingFileIsKeptWhenTheSizeIsRefused()
    {
        const QString output = m_folder.filePath(QStringLiteral("bestaand.png"));
        QImage old(8, 8, QImage::Format_RGB32);
        old.fill(Qt::red);
        // Eight by eight pixels, a size the refused export could not produce, so the size read
        // back tells whether the file was replaced.
        QVERIFY(old.save(output));
        VorlentDataset project;
        project.ResetDefaults({});
        QString error;
        QVERIFY(!ExportPresentationPng(project, output, QSize(0, 1080), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QImage(output).size(), QSize(8, 8));
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QSize>("size");
        QTest::newRow("full hd") << "1920x1080" << true << QSize(1920, 1080);
        QTest::newRow("upper-case x") << "3840X2160" << true << QSize(3840, 2160);
        QTest::newRow("small") << "1x1" << true << QSize(1, 1);
        QTest::newRow("zero") << "0x1080" << false << QSize();
        // Only the width is out of range here; 3840 above still passes.
        QTest::newRow("too large") << "20000x100" << false << QSize();
        QTest::newRow("negative") << "-1920x1080" << false << QSize();
        QTest::newRow("one number") << "1920" << false << QSize();
        QTest::newRow("words") << "groot" << false << QSize();
        QTest::newRow("star") << "1920*1080" << false << QSize();
    }

    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QSize, size);
        QSize parsed;
        QCOMPARE(ParseExportSize(text, &parsed), valid);
        // A refused text promises nothing about the size, so it is compared for valid rows only.
        if (valid)
            QCOMPARE(parsed, size);
    }
};

QTEST_MAIN(TestPngExport)
#include "tst_pngexport.moc"
