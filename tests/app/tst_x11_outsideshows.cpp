// An evening on a laptop with a projector beside it, under a window manager, as a club presents
// it: every outside show (a script that runs a picture viewer, a PDF and a film through the
// desktop's default applications) covers the projector, the menu comes back when the show ends,
// and nothing is left running. The display is our own: one wide screen split into two monitors.
#include "support/presenterdesk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QRect kProjector = PresenterDesk::kProjector;
// Generous: the players start slowly on a busy machine with software rendering.
constexpr int kShowStartMs = 60000;

// A short write counts as a failure too. The executable bit is added to the permissions the new
// file already has, so its read and write bits stay as they were created.
bool writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

// One run of the program serves all the tests: initTestCase starts it, and each row goes back to
// the same menu window by the id kept in m_menu. Qt Test runs the slots in the order they are
// declared, so theMenuClosesWithX, which ends the program, has to stay last.
class TestX11OutsideShows : public QObject
{
    Q_OBJECT

    PresenterDesk m_desk;
    QProcess m_vorlent;
    QString m_menu; // the presentation window

    QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr) const
    {
        return m_desk.run(program, arguments, ok);
    }
    QString xdotool(const QStringList &arguments, bool *ok = nullptr) const
    {
        return m_desk.xdotool(arguments, ok);
    }
    QString shownWindow(const QStringList &criteria) const { return m_desk.shownWindow(criteria); }
    QRect geometryOf(const QString &window) const
    {
        // The output is one NAME=number per line, and without the multiline option ^ and $ would
        // match only at the ends of the whole text. A name that is not found gives 0, so a window
        // that has gone yields an empty rectangle, and a retrying comparison simply tries again.
        const QString shell = xdotool({"getwindowgeometry", "--shell", window});
        const auto value = [&shell](const char *name) {
            const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(name)),
                                          QRegularExpression::MultilineOption);
            return line.match(shell).captured(1).toInt();
        };
        return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    }
    // The processes on our display other than this test, the window manager and Vorlent itself.
    QStringList leftOnOurDisplay() const
    {
        QStringList left;
        // The entry is compared whole, name and value, so a process on :10 is not taken for one on
        // :1.
        const QByteArray mark = "DISPLAY=" + m_desk.display().toLatin1();
        const QStringList exempt{QString::number(QCoreApplication::applicationPid()),
                                 QString::number(m_desk.windowManagerPid()),
                                 QString::number(m_vorlent.processId())};
        for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
            // Entries of /proc that are not numbers, such as "self", convert to 0 and are passed
            // over. Only Vorlent's own pid is exempt; whatever it started still counts.
            if (pid.toLongLong() == 0 || exempt.contains(pid))
                continue;
            QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
            // The environment is a run of strings separated by NUL. A process that ended since the
            // listing, or whose environment we may not read, fails to open and is skipped.
            if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(mark))
                continue;
            QFile name(QStringLiteral("/proc/%1/comm").arg(pid));
            if (name.open(QIODevice::ReadOnly))
                left << pid + u' ' + QString::fromUtf8(name.readAll()).trimmed();
        }
        return left;
    }
    // Reading empties the buffer, so each call gives only what was written since the one before.
    QByteArray vorlentSaid() { return m_vorlent.readAllStandardError(); }

    void writeEvening();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showCoversTheProjectorAndTheMenuReturns_data();
    void showCoversTheProjectorAndTheMenuReturns();
    void theMenuClosesWithX();
};

void TestX11OutsideShows::initTestCase()
{
    QStringList missing;
    for (const char *tool :
         {"xrandr", "openbox", "xdotool", "feh", "mupdf", "mpv", "ffmpeg"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            missing << QLatin1String(tool);
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing: %1; tools/install-deps.sh installs them")
                             .arg(missing.join(QStringLiteral(", ")))));
    m_desk.loggingRules = QStringLiteral("vorlent.platform=true;vorlent.playback=true");
    const QString trouble = m_desk.start();
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    // The project and the files it names must exist before the program is started with it.
    writeEvening();

    m_vorlent.setProcessEnvironment(m_desk.environment());
    m_vorlent.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                    {m_desk.filePath("avond.vrl")});
    // The assignment inside the condition keeps the id found by the last attempt, which the later
    // tests use.
    QTRY_VERIFY2_WITH_TIMEOUT(!(m_menu = shownWindow({"--name", "^Vorlent$"})).isEmpty(),
                              vorlentSaid().constData(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_menu), kProjector, 20000);
}

// A fresh home: only the projector is chosen. The presenter switch is nowhere stored, so the
// digits, arrows, Enter and X work because a new computer starts with it on.
void TestX11OutsideShows::writeEvening()
{
    const QDir folder(m_desk.folder());
    QVERIFY(m_desk.prepareHome());

    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(folder.filePath("foto.png")));
    // The shell stays the parent of feh, so the viewer is a grandchild of whoever runs the script.
    // The inner quotes keep a folder name with spaces in one piece.
    QVERIFY(writeFile(folder.filePath("foto.sh"), "#!/bin/sh\nfeh \"$(dirname \"$0\")/foto.png\"\n",
                      true));
    {
        // The block ends the painter first and the writer after it, so the PDF is complete before
        // anything opens it. The apostrophe in its name would break a command that merely puts the
        // path between single quotes.
        QPdfWriter pdf(folder.filePath("dia's.pdf"));
        QPainter painter(&pdf);
        painter.drawText(QPointF(100, 100), QStringLiteral("Welkom"));
    }
    bool ok = false;
    run("ffmpeg",
        {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=8:size=320x240:rate=25",
         "-pix_fmt", "yuv420p", folder.filePath("film.mp4")},
        &ok);
    QVERIFY2(ok, "ffmpeg could not make the film");

    // The rows count from 0 and the digit keys from 1: key 3 plays row 2, the film. Its fourth
    // field is an option for mpv, which skips the first of the eight seconds and leaves about
    // seven to play.
    QByteArray evening = "Titel\tAvond\nPresentatieschermVerbergen\t1\n";
    evening += "0\tFoto\t" + QFile::encodeName(folder.filePath("foto.sh")) + "\t\t0\n";
    evening += "1\tDia's\t" + QFile::encodeName(folder.filePath("dia's.pdf")) + "\t\t0\n";
    evening += "2\tFilm\t" + QFile::encodeName(folder.filePath("film.mp4")) + "\t--start=1\t0\n";
    QVERIFY(writeFile(folder.filePath("avond.vrl"), evening));
}

void TestX11OutsideShows::cleanupTestCase()
{
    // Reached after a failure as well; when the last test has closed the program, there is nothing
    // to end.
    if (m_vorlent.state() != QProcess::NotRunning) {
        m_vorlent.terminate();
        m_vorlent.waitForFinished(10000);
    }
}

void TestX11OutsideShows::showCoversTheProjectorAndTheMenuReturns_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<bool>("endsByItself");
    QTest::newRow("script running feh") << QStringList{"Down", "Return"} << "^feh$" << false;
    QTest::newRow("PDF in mupdf") << QStringList{"2"} << "[Mm][Uu][Pp][Dd][Ff]" << false;
    QTest::newRow("film in mpv") << QStringList{"3"} << "^mpv$" << true;
}

void TestX11OutsideShows::showCoversTheProjectorAndTheMenuReturns()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, windowClass);
    QFETCH(bool, endsByItself);

    bool ok = false;
    // One xdotool call does both steps, so the keys are sent only after the menu has become the
    // active window.
    xdotool(QStringList{"windowactivate", "--sync", m_menu, "key", "--delay", "200"} + keys, &ok);
    QVERIFY(ok);
    QString show;
    QTRY_VERIFY2_WITH_TIMEOUT(!(show = shownWindow({"--class", windowClass})).isEmpty(),
                              vorlentSaid().constData(), kShowStartMs);
    // A window can appear before it has its final size and place, hence the retry. The film has to
    // get there while it is still playing.
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(show), kProjector, 30000);
    if (!endsByItself) {
        xdotool({"windowactivate", "--sync", show, "key", "q"}, &ok);
        QVERIFY(ok);
    }
    // Searched by class again rather than by id, so a second window of the same player would also
    // be noticed.
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow({"--class", windowClass}).isEmpty(), kShowStartMs);
    QTRY_VERIFY_WITH_TIMEOUT(!shownWindow({"--name", "^Vorlent$"}).isEmpty(), 20000);
    // The menu must be the very window from the start, back in its place, not a new one with the
    // same title.
    QCOMPARE(geometryOf(m_menu), kProjector);
    // A process may live on briefly after its window has closed, so the list gets time to become
    // empty.
    QTRY_COMPARE_WITH_TIMEOUT(leftOnOurDisplay(), QStringList{}, 20000);
}

void TestX11OutsideShows::theMenuClosesWithX()
{
    bool ok = false;
    xdotool({"windowactivate", "--sync", m_menu, "key", "x"}, &ok);
    QVERIFY(ok);
    QVERIFY(m_vorlent.waitForFinished(20000));
    QCOMPARE(m_vorlent.exitCode(), 0);
}

// Drawing text into the PDF needs the fonts of a QGuiApplication, which the guiless main does not
// create.
QTEST_MAIN(TestX11OutsideShows)
#include "tst_x11_outsideshows.moc"
