/*
 * Checks pictures that a separate vorlent process draws from small project files. A test writes
 * its projects into one temporary folder, has the program render them there, then loads the PNG
 * files and compares them with each other, not with stored reference pictures. The folder is
 * shared by all tests and data rows, so a later row writes over the files of an earlier one. Exit
 * code and error output come back from the process along with the picture.
 */
#include "support/svgnamingapipe.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

/** vorlent --render-png, run as the program itself. */
class TestRenderPng : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    void writeProject(const QString &name, const QByteArray &content)
    {
        // WriteOnly empties an existing file, so the next data row starts clean. The file is
        // closed on return, before the program reads it. A failing QVERIFY leaves only this
        // helper, not the calling test.
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    int render(const QString &project, const QString &picture, const QString &size,
               QString *errors = nullptr)
    {
        // Gives the exit code, or -1 when the program did not start or was not done within 20
        // seconds; a process still running is killed as this object goes.
        QProcess process;
        process.setProgram(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"));
        process.setArguments({"--render-png", m_folder.filePath(picture), "--size", size,
                              m_folder.filePath(project)});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An empty settings folder, so that the settings of whoever runs the tests cannot change
        // the picture.
        environment.insert("XDG_CONFIG_HOME", m_folder.filePath("config"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Its messages in English, whatever the machine speaks.
        environment.remove("LANGUAGE");
        environment.insert("LC_ALL", "C.UTF-8");
        process.setProcessEnvironment(environment);
        process.start();
        if (!process.waitForFinished(20000))
            return -1;
        // Replaces the text of an earlier call, so a caller can reuse one string and still see the
        // messages of the last run only.
        if (errors)
            *errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }

private slots:
    void oldPixelMarginsAreMeasuredOnTheRequestedSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("percent");
        // 96 pixels are 5 % of 1920 and 12 % of 800, the width of a headless screen.
        QTest::newRow("1920 wide") << QStringLiteral("1920x1080") << 5;
        // 96 of 1280 pixels is 7.5 %, which is rounded to 8.
        QTest::newRow("1280 wide") << QStringLiteral("1280x720") << 8;
    }
    void oldPixelMarginsAreMeasuredOnTheRequestedSize()
    {
        QFETCH(QString, size);
        QFETCH(int, percent);
        const QByteArray rows = "Titel\tClubavond\nUitlijning\t0\n0\tOpening\t@gong\t\t0\n"
                                "1\tZomer\tzomer.exe\t\t0\n";
        // Without a BestandVersie line the 96 counts as pixels; with one, the number after Marge
        // is a percentage. The rest is equal, so the two pictures may differ only through the
        // margin.
        writeProject("oud.vrl", "Marge\t96\n" + rows);
        writeProject("nieuw.vrl", "BestandVersie\t002.000.000.000\nMarge\t" +
                                      QByteArray::number(percent) + "\n" + rows);
        QCOMPARE(render("oud.vrl", "oud.png", size), 0);
        QCOMPARE(render("nieuw.vrl", "nieuw.png", size), 0);
        const QImage old(m_folder.filePath("oud.png"));
        const QImage converted(m_folder.filePath("nieuw.png"));
        // Two pictures that failed to load are both null and compare equal, so this must come
        // before the comparison.
        QVERIFY(!old.isNull());
        QCOMPARE(old.size(),
                 QSize(size.section(u'x', 0, 0).toInt(), size.section(u'x', 1).toInt()));
        QVERIFY(old == converted);
    }

    // An SVG named like a photo that names a named pipe hung the export for good. It is no
    // picture of an evening: the frame has the background colour, as without a picture, and
    // the user is told; a real photo in its place is drawn.
    void aBackgroundThatCouldOpenOtherFilesIsNotDrawn()
    {
        const QByteArray rows = "Titel\tClubavond\n0\tOpening\t@gong\t\t0\n";
        WriteSvgNamingAPipe(QDir(m_folder.path()), "dia.jpg");
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::darkYellow);
        QVERIFY(photo.save(m_folder.filePath("foto.jpg")));
        writeProject("svg.vrl", "Achtergrond\tdia.jpg\n" + rows);
        writeProject("foto.vrl", "Achtergrond\tfoto.jpg\n" + rows);
        writeProject("geen.vrl", rows);
        QString errors;
        QCOMPARE(render("svg.vrl", "svg.png", "320x200", &errors), 0);
        QVERIFY2(errors.contains("The background picture " + m_folder.filePath("dia.jpg") +
                                 " cannot be read as a picture"),
                 qPrintable(errors));
        QCOMPARE(render("foto.vrl", "foto.png", "320x200", &errors), 0);
        // The string now holds the output of the second run alone: the photo gives no complaint.
        QVERIFY2(!errors.contains("background picture"), qPrintable(errors));
        QCOMPARE(render("geen.vrl", "geen.png", "320x200"), 0);
        const QImage svg(m_folder.filePath("svg.png"));
        const QImage none(m_folder.filePath("geen.png"));
        QVERIFY(!svg.isNull());
        QVERIFY(svg == none);
        QVERIFY(QImage(m_folder.filePath("foto.png")) != none);
    }
};

// No GUI application is needed here: QImage works without one, and the drawing is done in the
// other process.
QTEST_GUILESS_MAIN(TestRenderPng)
#include "tst_renderpng.moc"
