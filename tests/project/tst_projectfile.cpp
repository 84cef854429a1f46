/*
 * Saves projects to real files in a temporary folder, loads them back, and compares bytes, dataset
 * fields and the messages shown to the user. Before each test, init clears the machine's settings
 * store and resets the project in hand and its saved copy; the load and save helpers then pass
 * these to LoadProject and SaveProject together with an environment of settings, message sink,
 * screen width and default path. Hand-written files and fixtures cover old versions, encodings,
 * damaged content and refused files. A replaced C library rename and a read-only folder force the
 * writer off its usual route.
 */
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/texts.h"
#include "project/version.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"
#include "support/memorysettingsstore.h"
#include "support/recordingmessagesink.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// Read by the rename below; a test that sets it must clear it again before anything can return, or
// later saves would meet the refusal too.
bool refuseRename = false;

} // namespace

// Stands in for the C library's rename in this test program, so a save meets a file system
// that cannot rename over a file (some FUSE mounts) as it would for real.
extern "C" int rename(const char *from, const char *to) noexcept
{
    if (refuseRename) {
        // EXDEV is what the system reports for a rename across file systems, so the caller sees an
        // ordinary failure: -1 with errno set.
        errno = EXDEV;
        return -1;
    }
    using Rename = int (*)(const char *, const char *);
    // Calling rename by name would come back here without end, so the next definition in the
    // library search order is looked up, once, and kept.
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// against content that is not empty.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY in a helper marks the test as failed but returns only from the helper, not from the test
// that called it. The file is closed on return, so a load right after it sees all the bytes.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

SeriesEntry entry(const QString &title, const QString &file, const QString &arguments, int volume)
{
    SeriesEntry result;
    result.title = title;
    result.file = file;
    result.arguments = arguments;
    result.volume = volume;
    return result;
}

// VORLENT_FIXTURES has to be a string literal, because it is joined to the rest of the path at
// compile time.
QString fixture(const char *name)
{
    return QStringLiteral(VORLENT_FIXTURES "/project/") + QLatin1String(name);
}

} // namespace

// QtTest keeps one object for the whole run, so these members outlive a single test: init renews
// the settings, messages and projects, but files in m_folder stay. Tests therefore write under
// names of their own or overwrite what they find.
class TestProjectFile : public QObject
{
    Q_OBJECT

private:
    // Declared first, so it is constructed before the other members and destroyed after them,
    // including m_settings.
    IsolatedSettings m_isolation;
    QTemporaryDir m_folder;
    RecordingMessageSink m_messages;
    // Held by pointer so that init can build a new one after the store has been cleared.
    std::unique_ptr<MachineSettings> m_settings;
    VorlentDataset m_project;
    // The second dataset a load fills: the state as last saved, against which the project is
    // compared for changes.
    VorlentDataset m_saved;

    // The last value is the default project path. It is left empty here, so a save without a path
    // of its own has nothing to fall back on.
    ProjectFileEnvironment environment(int screenWidth = 1920)
    {
        return {*m_settings, m_messages, screenWidth, QString()};
    }
    // The defaults stand for a project opened directly on a screen 1920 pixels wide; topLevel is
    // false for a project opened from within another, and the width matters only to margins stored
    // in pixels.
    bool load(const QString &path, bool topLevel = true, int screenWidth = 1920)
    {
        auto env = environment(screenWidth);
        return LoadProject(path, m_project, m_saved, topLevel, env);
    }
    // SaveProject takes no path argument, so the target has to be put in the project first.
    bool save(const QString &path)
    {
        m_project.ProjectPath = path;
        auto env = environment();
        return SaveProject(m_project, env);
    }
    QString tempPath(const QString &name) const { return m_folder.filePath(name); }

private slots:
    // Runs before every test function and every data row. The store is cleared before
    // MachineSettings is made, and m_saved is copied after the defaults are set, so each test
    // starts with an unchanged project of 12 rows.
    void init()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tolvane", "tst").clear();
        m_settings = std::make_unique<MachineSettings>(QStringLiteral("tst"));
        m_messages.messages.clear();
        m_project = VorlentDataset();
        m_project.ResetDefaults({});
        m_saved = m_project;
    }

    // Pins the file format byte by byte: the order of the keys, the tabs and the empty line at the
    // end. Settings are written even at their default, while key codes and series get a line only
    // when used, so codes 3 and 17 and series 0 and 4 appear and the other indexes do not.
    // MonitorID has no line, because it belongs to the machine.
    void savedBytesFollowTheLineTable()
    {
        m_project.PresenterEigenToetsen[3] = 34;
        m_project.PresenterEigenToetsen[17] = 48;
        m_project.series[0] = entry(QStringLiteral("Opening"), QStringLiteral("@gong"), {}, 0);
        m_project.series[4].volume = -3; // a volume alone makes a series line
        const QString path = tempPath(QStringLiteral("table.vrl"));
        QVERIFY(save(path));

        const QString expected =
            "BestandSoort\tVRL\nBestandVersie\t" + VersionStoredText() + "\nBestandEigenLocatie\t" +
            path +
            "\nAantalRijen\t12\nTitel\t\nMuis\t0\nRGB1\t0\nRGB2\t12632256\nRGB3\t6052956\n"
            "TitelBalk\t1\nTitelVet\t0\nTitelCursief\t0\nTitelOnderlijnen\t0\nTitelDoorhalen\t0\n"
            "StatusBalk\t1\nStatusLinks\tVorlent\nStatusMidden\t\nStatusRechts\tClose\n"
            "SluitknopVerbergen\t0\nPresentatiedatum\t1\nFont\tVerdana\nAchtergrond\t\n"
            "Uitlijning\t1\nMarge\t0\nTitel_Uitlijning\t1\nTitel_Marge\t0\nTitel_RGB1\t6052956\n"
            "Titel_RGB2\t1820644\nToonBestandsnamen\t0\nCheatProjectiedatum\t0\n"
            "NegeerSchijfletters\t0\nToonPadnaam\t1\nAdvancedOptions\t0\nToonKlikgebieden\t0\n"
            "SerieRemoteToestaan\t1\nSerieRemoteType\t0\nSerieRemoteAutoNext\t1\n"
            "PresenterEigenToetsen\t3\t34\nPresenterEigenToetsen\t17\t48\n"
            "AchtergrondAfbeeldingUitvullen\t0\nAchtergrondAfbeeldingDonker\t0\n"
            "AchtergrondHelderheid\t50\nAchtergrondMaskeren_RGB\t0\nFontXL\t0\nFontHiRes\t0\n"
            "AutomatischToepassen\t0\nNoemerPreviewVenster\t2\nAlternatieveLayout\t0\n"
            "CaptureSoort\t0\nCaptureDelay\t5\nStopNaCapture\t0\nInternAfbeeldingen\t0\n"
            "PresentatieschermVerbergen\t0\nVolumeVeranderenPerSerie\t0\n"
            "VolumeStandaardWaarde\t-6\nInterneVRL\t0\nInterneAudio\t0\n"
            "VolumeAudioBestanden\t100\nVoorstellingenSchermvullend\t1\n0\tOpening\t@gong\t\t0\n4\t\t\t\t-3\n\n";
        // Latin-1 turns each byte into one character, so any byte that differs shows up in the
        // comparison.
        QCOMPARE(QString::fromLatin1(readBytes(path)), expected);
    }

    // Gives many fields values other than their default, so a key that is lost, swapped or cut off
    // on the way makes the datasets differ.
    void roundTripLeavesNoChange()
    {
        m_project.Titel = QStringLiteral("Clubavond [D2]");
        m_project.RGB1 = 255;
        m_project.StatusMidden = QStringLiteral("Pauze om [T0]");
        m_project.Font = QStringLiteral("DejaVu Sans");
        m_project.Achtergrond = QStringLiteral("C:\\Foto's\\achtergrond.jpg");
        m_project.Marge = -7;
        m_project.AdvancedOptions = 1;
        m_project.InterneVRL = 1;
        m_project.CaptureDelay = 12;
        m_project.PresenterEigenToetsen[1] = 116;
        m_project.series[0] = entry(QStringLiteral("Zomer"), QStringLiteral("D:\\shows\\zomer.exe"),
                                    QStringLiteral("/s \"x y\""), -4);
        m_project.series[19] =
            entry(QStringLiteral("Laatste"), QStringLiteral("a.jpg;b.jpg"), {}, 2);
        // Copied before the save, so a change that saving makes to the project would be noticed as
        // well.
        const VorlentDataset original = m_project;
        QVERIFY(save(tempPath(QStringLiteral("round.vrl"))));

        // Back to the defaults, since a key missing from the file keeps the value in hand and
        // would otherwise hide its absence.
        m_project = VorlentDataset();
        m_project.ResetDefaults({});
        QVERIFY(load(tempPath(QStringLiteral("round.vrl"))));
        // IsUnchanged does not look at the row count: the original has 12 rows and the loaded
        // project 22.
        QVERIFY(m_project.IsUnchanged(original));
        QVERIFY(m_saved.IsUnchanged(m_project));
        QCOMPARE(m_project.AantalRijen, 22); // raised by series 19
        QVERIFY(m_messages.messages.isEmpty());
    }

    // Plain settings and series differ here: a setting the file does not mention keeps its value,
    // while the series are emptied, so the title in series 7 goes. The row count starts afresh
    // too: the one line for series 3 gives 3 + 3 = 6, not the 12 set by init.
    void keysAbsentFromTheFileKeepTheirValue()
    {
        m_project.RGB3 = 1234;
        m_project.Titel = QStringLiteral("Voor het laden");
        m_project.series[7].title = QStringLiteral("verdwijnt");
        const QString path = tempPath(QStringLiteral("one-series.vrl"));
        writeBytes(path, "3\tDe titel\tshow.exe\t\t0\n");
        QVERIFY(load(path));
        QCOMPARE(m_project.series[3].title, QStringLiteral("De titel"));
        QCOMPARE(m_project.series[3].file, QStringLiteral("show.exe"));
        QCOMPARE(m_project.AantalRijen, 6);
        QCOMPARE(m_project.RGB3, 1234);
        QCOMPARE(m_project.Titel, QStringLiteral("Voor het laden"));
        QVERIFY(m_project.series[7].title.isEmpty());
    }

    // A series line asks for its index plus 3 rows: series 15 raises 12 to 18, while series 5
    // needs only 8 and leaves 12. Lines count in file order, so a row count after the series has
    // the last word. The result stays between 3 and 22.
    void seriesLinesRaiseTheRowCount_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("rows");
        QTest::newRow("series beyond the rows")
            << QByteArray("AantalRijen\t12\n15\tx\t\t\t0\n") << 18;
        QTest::newRow("series within the rows")
            << QByteArray("AantalRijen\t12\n5\tx\t\t\t0\n") << 12;
        QTest::newRow("row count after the series")
            << QByteArray("15\tx\t\t\t0\nAantalRijen\t12\n") << 12;
        QTest::newRow("too many rows") << QByteArray("AantalRijen\t40\n") << 22;
        QTest::newRow("too few rows") << QByteArray("AantalRijen\t0\n") << 3;
    }
    void seriesLinesRaiseTheRowCount()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, rows);
        const QString path = tempPath(QStringLiteral("rows.vrl"));
        writeBytes(path, content);
        QVERIFY(load(path));
        QCOMPARE(m_project.AantalRijen, rows);
    }

    void oldPixelMarginsAreConverted_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("converted");
        QTest::newRow("no version line") << QByteArray() << true;
        QTest::newRow("older version") << QByteArray("001.000.025.094") << true;
        QTest::newRow("first percent version") << QByteArray("001.000.025.095") << false;
        QTest::newRow("newer version") << QByteArray("002.000.000.001") << false;
    }
    void oldPixelMarginsAreConverted()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, converted);
        QByteArray content = "Marge\t96\nTitel_Marge\t-96\n";
        if (!version.isEmpty())
            content.prepend("BestandVersie\t" + version + "\n");
        const QString path = tempPath(QStringLiteral("margins.vrl"));
        writeBytes(path, content);
        QVERIFY(load(path, true, 1920));
        // On a screen of 1920 pixels, 96 pixels is 96 * 100 / 1920 = 5 percent, and the sign is
        // kept. From the first percent version on, 96 is taken as it stands.
        QCOMPARE(m_project.Marge, converted ? 5 : 96);
        QCOMPARE(m_project.Titel_Marge, converted ? -5 : -96);
        QCOMPARE(m_messages.messages, converted
                                          ? QStringList{Texts::text(TextId::PixelMarginsConverted)}
                                          : QStringList{});
        // The saved copy gets the converted margin too, so the conversion alone does not make the
        // project look changed.
        QCOMPARE(m_saved.Marge, m_project.Marge);
    }

    void oldFixtureWithPixelMargins()
    {
        QVERIFY(load(fixture("old_pixel_margins.vrl"), true, 1920));
        QCOMPARE(m_project.Marge, 5);
        QCOMPARE(m_project.Titel_Marge, -5);
        // One message covers both margins.
        QCOMPARE(m_messages.messages.size(), 1);
        QCOMPARE(m_project.series[0].file, QStringLiteral("@gong"));
    }

    void crlfLinesLoseTheirCarriageReturn()
    {
        QVERIFY(load(fixture("crlf.vrl")));
        QCOMPARE(m_project.Titel, QStringLiteral("Windows avond"));
        QCOMPARE(m_project.Font, QStringLiteral("Arial"));
        QCOMPARE(m_project.series[2].file, QStringLiteral("shows\\zomer.exe"));
        // The volume is the last field of its line, the one a carriage return left in place would
        // stick to.
        QCOMPARE(m_project.series[2].volume, -3);
    }

    // The blank is an ordinary character from then on, so saving and loading again gives the same
    // project.
    void aCarriageReturnInsideALineReadsAsABlank()
    {
        QVERIFY(load(fixture("carriage_return_inside_value.vrl")));
        QCOMPARE(m_project.Titel, QStringLiteral("Witdows avond"));
        QCOMPARE(m_project.Font, QStringLiteral("Arial FontHiResxe"));
        const VorlentDataset first = m_project;
        QVERIFY(save(tempPath(QStringLiteral("again.vrl"))));
        QVERIFY(load(tempPath(QStringLiteral("again.vrl"))));
        QVERIFY(m_project.IsUnchanged(first));
    }

    void lastLineWithoutLineFeedIsRead()
    {
        QVERIFY(load(fixture("no_final_newline.vrl")));
        QCOMPARE(m_project.series[4].title, QStringLiteral("Laatste"));
        QCOMPARE(m_project.series[4].file, QStringLiteral("laatste.jpg"));
    }

    // The lines after the long one must still be read as usual, and nothing from its tail may turn
    // up as a series.
    void longLineStaysOneLine()
    {
        QVERIFY(load(fixture("long_line.vrl")));
        QCOMPARE(m_project.Titel.size(), 994); // up to the first tab of the line
        QVERIFY(m_project.series[5].title.isEmpty());
        QCOMPARE(m_project.RGB1, 255);
        QCOMPARE(m_project.series[1].title, QStringLiteral("Echt"));
    }

    // Of a line longer than 65,535 bytes the rest is skipped, not read as a line of its own.
    void theRestOfALineBeyondTheLongestIsSkipped()
    {
        constexpr qsizetype kLongestLine = 64 * 1024 - 1;
        const QByteArray key = "Titel\t";
        const QString path = tempPath(QStringLiteral("lang.vrl"));
        // The key and its tab take 6 bytes, so 65,529 letters fill the line to exactly 65,535.
        // RGB2 starts on the first byte beyond that: read as a line of its own, it would set the
        // colour to 7.
        writeBytes(path, key + QByteArray(kLongestLine - key.size(), 'a') + "RGB2\t7\nRGB1\t255\n");
        const int rgb2 = m_project.RGB2;
        QVERIFY(load(path));
        QCOMPARE(m_project.Titel.size(), kLongestLine - key.size());
        QCOMPARE(m_project.RGB2, rgb2);
        QCOMPARE(m_project.RGB1, 255);
    }

    // A known key with a value that is no number reads as 0 instead of keeping the default. The
    // loop and the comparison of the whole key array check that bad lines do not land in a
    // neighbouring entry.
    void unknownKeysAndGarbageAreIgnored()
    {
        QVERIFY(load(fixture("unknown_keys_garbage.vrl")));
        QCOMPARE(m_project.RGB2, 0); // not a number
        QCOMPARE(m_project.AantalRijen, 22);
        QCOMPARE(m_project.series[3].title, QStringLiteral("Goed"));
        QCOMPARE(m_project.series[3].arguments, QStringLiteral("arg"));
        QCOMPARE(m_project.series[3].volume, -6);
        for (int i = 0; i < 20; ++i) {
            if (i != 3)
                QVERIFY2(!m_project.series[i].isUsed(), qPrintable(QString::number(i)));
        }
        {
            std::array<int, 20> expected{};
            expected[2] = 80;
            QCOMPARE(m_project.PresenterEigenToetsen, expected);
        }
        QVERIFY(m_messages.messages.isEmpty());
    }

    // A file is written in Windows-1252 as long as its texts fit, and a single character outside
    // it moves the whole file to UTF-8. The same accented title is therefore one byte per letter
    // in the first save and two bytes for é in the second.
    void windows1252AndUtf8Text()
    {
        QVERIFY(load(fixture("windows1252_titles.vrl")));
        QCOMPARE(m_project.Titel, QStringLiteral("Réunion d'été – Café"));
        QCOMPARE(m_project.series[0].title, QStringLiteral("Äpfel & Birnen"));
        QCOMPARE(m_project.series[1].title, QStringLiteral("€uro €5"));

        const QString path = tempPath(QStringLiteral("encoded.vrl"));
        QVERIFY(save(path));
        QVERIFY(readBytes(path).contains("R\xe9union d'\xe9t\xe9 \x96 Caf\xe9"));

        m_project.series[2].title = QStringLiteral("Ωmega ✓");
        QVERIFY(save(path));
        QVERIFY(readBytes(path).contains("R\xc3\xa9union")); // all of it in UTF-8 now
        const VorlentDataset written = m_project;
        QVERIFY(load(path));
        QVERIFY(m_project.IsUnchanged(written));
    }

    // The hard rows are texts whose Windows-1252 bytes happen to be valid UTF-8. Â°C is C2 B0 43
    // in Windows-1252, and those bytes read as UTF-8 give °C, so the writer has to choose a form
    // that the reader cannot mistake.
    void textsSurviveSaveAndLoad_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Zomer 2024");
        QTest::newRow("windows-1252") << QStringLiteral("Café – été");
        QTest::newRow("looks like UTF-8 of a degree") << QStringLiteral("Â°C");
        QTest::newRow("looks like UTF-8 of a Latin letter") << QStringLiteral("CAFÉ’S");
        QTest::newRow("looks like UTF-8 of an e acute") << QStringLiteral("Ã©tÃ©");
        QTest::newRow("outside Windows-1252") << QStringLiteral("Ωmega ✓");
    }
    void textsSurviveSaveAndLoad()
    {
        QFETCH(QString, text);
        m_project.Titel = text;
        m_project.series[0].title = text;
        const QString path = tempPath(QStringLiteral("texts.vrl"));
        QVERIFY(save(path));
        // Emptied first, because a title the load failed to set would keep its old value and pass
        // the comparison.
        m_project.Titel.clear();
        m_project.series[0].title.clear();
        QVERIFY(load(path));
        QCOMPARE(m_project.Titel, text);
        QCOMPARE(m_project.series[0].title, text);
    }

    // An empty file is a valid project without settings: the load succeeds, the settings in hand
    // stay, and the row count falls to its lowest value, 3.
    void badFilesLoadWithoutHarm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QStringLiteral("empty.vrl");
    }
    void badFilesLoadWithoutHarm()
    {
        QFETCH(QString, name);
        m_project.RGB2 = 777;
        QVERIFY(load(fixture(name.toLatin1().constData())));
        QCOMPARE(m_project.AantalRijen, 3);
        QCOMPARE(m_project.RGB2, 777);
        QVERIFY(m_messages.messages.isEmpty());
    }

    // Text needs at least one known setting to count as a project, and a NUL byte refuses the file
    // even after good lines. The big sizes are made by stretching the file, so hardly any disk
    // space is used.
    void filesThatAreNoProjectAreRefused_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size"); // the rest is a hole of NUL bytes
        QTest::newRow("binary") << readBytes(fixture("binary.vrl")) << qint64(0);
        QTest::newRow("text without a setting")
            << QByteArray("Dear club,\nthe evening starts at eight.\n") << qint64(0);
        QTest::newRow("NUL after good lines")
            << QByteArray("Titel\tAvond\n0\tFoto\ta.jpg\t\t0\n") << qint64(4096);
        // The cast comes first so that the product, 4,294,967,296, is computed in 64 bits; it does
        // not fit an int.
        QTest::newRow("4 GB") << QByteArray() << qint64(4) * 1024 * 1024 * 1024;
    }
    void filesThatAreNoProjectAreRefused()
    {
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        const QString path = tempPath(QStringLiteral("film.mp4"));
        writeBytes(path, head);
        if (size > 0)
            QVERIFY(QFile::resize(path, size));
        // Values that differ from the defaults, so both a reset and a half-applied load would
        // show.
        m_project.RGB2 = 777;
        m_project.series[2].title = QStringLiteral("blijft");
        m_project.AantalRijen = 9;

        QVERIFY(!load(path));
        QCOMPARE(m_project.RGB2, 777);
        QCOMPARE(m_project.series[2].title, QStringLiteral("blijft"));
        QCOMPARE(m_project.AantalRijen, 9);
        // Refusing a file is silent here: the caller gets only false, unlike a read that fails.
        QVERIFY(m_messages.messages.isEmpty());
        // The folder lives until the end of the run, so the file, up to 4 GB in size, is removed
        // at once.
        QFile::remove(path);
    }

    // Unlike a missing or refused file, a read error is reported, with the path in the message.
    // The project must come out as it went in, series and row count included, although a load that
    // succeeds renews both.
    void aFailedReadKeepsTheProjectInHand()
    {
        // Opens, and every read of it fails.
        const QString unreadable = QStringLiteral("/proc/self/mem");
        m_project.series[2].title = QStringLiteral("blijft");
        m_project.AantalRijen = 9;
        m_project.PresenterEigenToetsen[4] = 65;
        m_project.ProjectPath = tempPath(QStringLiteral("avond.vrl"));
        const VorlentDataset before = m_project;

        QVERIFY(!load(unreadable));
        QCOMPARE(m_messages.messages.size(), 1);
        QVERIFY(m_messages.messages.first().contains(unreadable));
        QCOMPARE(m_project.ProjectPath, before.ProjectPath);
        QVERIFY(m_project.IsUnchanged(before));
        // Compared on its own, because IsUnchanged leaves the row count out.
        QCOMPARE(m_project.AantalRijen, 9);
    }

    // Left in place, the three bytes of the mark would make the first key an unknown one, and the
    // title would be passed over without a word.
    void aByteOrderMarkIsNoPartOfTheFirstKey()
    {
        const QString path = tempPath(QStringLiteral("bom.vrl"));
        writeBytes(path, "\xEF\xBB\xBFTitel\tCaf\xC3\xA9\n");
        QVERIFY(load(path));
        QCOMPARE(m_project.Titel, QStringLiteral("Café"));
    }

    // A missing file, an empty path and a folder are turned down before anything is reset: the
    // series, the path and the 12 rows from init are all still there, and no message is shown.
    void missingFileChangesNothing()
    {
        m_project.series[2].title = QStringLiteral("blijft");
        const QString inHand = tempPath(QStringLiteral("avond.vrl"));
        m_project.ProjectPath = inHand;
        QVERIFY(!load(tempPath(QStringLiteral("bestaat-niet.vrl"))));
        QVERIFY(!load(QString()));
        QVERIFY(!load(m_folder.path())); // a folder is not a project
        QCOMPARE(m_project.ProjectPath, inHand);
        QCOMPARE(m_project.series[2].title, QStringLiteral("blijft"));
        QCOMPARE(m_project.AantalRijen, 12);
        QVERIFY(m_messages.messages.isEmpty());
    }

    void machineSettingsDecideOwnKeysAndRemote()
    {
        // Writes to the store that m_settings uses. That object already exists, so the load has to
        // pick up values stored after it was made.
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Tolvane", "tst");
        raw.setValue("ToetsCodeVoorOpdracht2", 71);
        raw.setValue("MonitorID", 1);
        raw.setValue("Portable", 1);
        raw.sync();
        const QString path = tempPath(QStringLiteral("remote.vrl"));
        writeBytes(path, "SerieRemoteToestaan\t1\nSerieRemoteType\t3\nSerieRemoteAutoNext\t1\n"
                         "InterneVRL\t1\nNegeerSchijfletters\t0\n");

        // The file asks for InterneVRL 1, but as a nested project it may not change it. The key
        // code 71 stored on the machine is not used either.
        QVERIFY(load(path, /*topLevel*/ false));
        QCOMPARE(m_project.PresenterEigenToetsen[2], 0); // own keys come only from the file
        QCOMPARE(m_project.MonitorID, 1);
        QCOMPARE(m_project.SerieRemoteType, 3); // the machine allows no presenter: file decides
        QCOMPARE(m_project.InterneVRL, 0);      // a nested project keeps the caller's setting
        QCOMPARE(m_project.NegeerSchijfletters, 0);

        // With the switch stored as on, the machine's type 2 outranks the 3 in the file. Loaded at
        // the top level, the file now does decide InterneVRL.
        raw.setValue("SerieRemoteToestaan", 1);
        raw.setValue("SerieRemoteType", 2);
        raw.sync();
        QVERIFY(load(path, /*topLevel*/ true));
        QCOMPARE(m_project.SerieRemoteType, 2); // the machine keeps its own presenter
        QCOMPARE(m_project.InterneVRL, 1);
    }

    // On a computer where the program never ran, a project that does not mention the presenter
    // still answers the menu's keys, and one that does decides its own presenter.
    void freshMachineLetsTheProjectsPresenterWork()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tolvane", "tst").clear();
        const QString silent = tempPath(QStringLiteral("zonder-presenter.vrl"));
        writeBytes(silent, "Titel\tAvond\n");
        // Switched off beforehand, so the 1 below must come from the load. For this key a file's
        // silence means the machine's value, not the value in hand.
        m_project.SerieRemoteToestaan = 0;
        QVERIFY(load(silent, /*topLevel*/ true));
        QCOMPARE(m_project.SerieRemoteToestaan, 1);

        const QString chosen = tempPath(QStringLiteral("met-presenter.vrl"));
        writeBytes(chosen, "SerieRemoteToestaan\t1\nSerieRemoteType\t3\n");
        QVERIFY(load(chosen, /*topLevel*/ true));
        QCOMPARE(m_project.SerieRemoteType, 3);
    }

    // The folder does not exist, so the project file cannot be written, yet the machine's values
    // are already stored by then. Writing them after the file would lose them whenever the save
    // fails.
    void saveWritesMachineSettingsFirst()
    {
        m_project.MonitorID = 1;
        m_project.PresenterEigenToetsen[5] = 71;
        m_project.SerieRemoteType = 2;
        QVERIFY(!save(tempPath(QStringLiteral("geen-map/x.vrl"))));
        QCOMPARE(m_settings->monitorId(), 1);
        QCOMPARE(m_settings->ownKeyCode(5), 71);
        QCOMPARE(m_settings->remoteValues().type, 2);
        QCOMPARE(m_messages.messages,
                 QStringList{Texts::fill(Texts::text(TextId::ProjectCannotBeWritten),
                                         {tempPath(QStringLiteral("geen-map/x.vrl"))})});
    }

    // Calls SaveProject directly, because the save helper would fill in a path. With no default
    // path in the environment either, the save has no target.
    void saveWithoutAnyPathFails()
    {
        m_project.ProjectPath.clear();
        auto env = environment();
        QVERIFY(!SaveProject(m_project, env));
        QCOMPARE(m_messages.messages, QStringList{QStringLiteral("FOUT: GEEN BESTANDSNAAM!!!")});
    }

    // The default path in the environment is used only because the project has no path of its own.
    void saveWithoutPathUsesTheDefaultProject()
    {
        m_project.ProjectPath.clear();
        ProjectFileEnvironment env{*m_settings, m_messages, 1920,
                                   tempPath(QStringLiteral("vorlent.vrl"))};
        QVERIFY(SaveProject(m_project, env));
        QVERIFY(
            readBytes(tempPath(QStringLiteral("vorlent.vrl"))).startsWith("BestandSoort\tVRL\n"));
    }

    void saveReplacesTheOldFileWithoutTruncatingIt()
    {
        const QString path = tempPath(QStringLiteral("atomic.vrl"));
        writeBytes(path, "oude inhoud\n");
        // Opened before the save, so the handle stays with the old file even after another one has
        // taken its name.
        QFile oldHandle(path);
        QVERIFY(oldHandle.open(QIODevice::ReadOnly));
        QVERIFY(save(path));
        // A reader of the old file still sees it whole: the new one was renamed over it.
        QCOMPARE(oldHandle.readAll(), QByteArray("oude inhoud\n"));
        QVERIFY(readBytes(path).startsWith("BestandSoort"));
        // The pattern also matches names that begin with the project's name, so a temporary file
        // left beside it would make the count 2.
        QCOMPARE(QDir(m_folder.path()).entryList({"atomic.vrl*"}, QDir::Files).size(), 1);
    }

    // When the rename is refused, the save has to write into the existing file and still succeed,
    // without a message and without leaving its temporary file behind.
    void saveWritesInPlaceWhereRenameIsRefused()
    {
        const QString path = tempPath(QStringLiteral("fuse.vrl"));
        writeBytes(path, "oude inhoud\n");
        refuseRename = true;
        // The result is kept and checked only after the flag is cleared, because a failing QVERIFY
        // returns at once.
        const bool saved = save(path);
        refuseRename = false;
        QVERIFY(saved);
        QVERIFY(readBytes(path).startsWith("BestandSoort"));
        QVERIFY(m_messages.messages.isEmpty());
        QCOMPARE(QDir(m_folder.path()).entryList({"fuse.vrl*"}, QDir::Files).size(), 1);
    }

    // No new file can be made in such a folder, but the existing one can still be written, so the
    // save has to fall back on it. The super-user is not held back by these permissions and would
    // not reach that route.
    void saveWritesInPlaceInAReadOnlyFolder()
    {
        if (geteuid() == 0)
            QSKIP("the super-user writes into read-only folders");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("avond.vrl"));
        writeBytes(path, "oude inhoud\n");
        // Without the execute right the file could not be reached by its name at all.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool saved = save(path);
        // Given back before the checks, so the temporary folder can be removed even when one of
        // them fails.
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(saved);
        QVERIFY(readBytes(path).startsWith("BestandSoort"));
    }

    // With neither folder nor old file there is nothing to write in place, so the save reports one
    // message and fails.
    void saveIntoAFolderThatIsGoneFails()
    {
        QVERIFY(!save(tempPath(QStringLiteral("weg/avond.vrl"))));
        QCOMPARE(m_messages.messages.size(), 1);
    }

    // Tabs separate the fields and line feeds end the lines, so one left inside a text would shift
    // or split what follows: a tab in the title would push x.exe out of the file field. Each such
    // character becomes one blank, also at the end, where the title keeps it.
    void lineBreaksAndTabsInTextsBecomeBlanks()
    {
        m_project.Titel = QStringLiteral("een\ttwee\ndrie\r");
        m_project.series[1] =
            entry(QStringLiteral("a\tb"), QStringLiteral("x.exe"), QStringLiteral("c\nd"), 0);
        const QString path = tempPath(QStringLiteral("tabs.vrl"));
        QVERIFY(save(path));
        QVERIFY(load(path));
        QCOMPARE(m_project.Titel, QStringLiteral("een twee drie "));
        QCOMPARE(m_project.series[1].title, QStringLiteral("a b"));
        QCOMPARE(m_project.series[1].file, QStringLiteral("x.exe"));
        QCOMPARE(m_project.series[1].arguments, QStringLiteral("c d"));
    }

    // The reader and writer on a device, as the fuzz target uses them, do what a load and a
    // save of a file do, machine settings included.
    void devicesReadAndWriteWhatFilesDo()
    {
        m_project.Titel = QStringLiteral("Clubavond");
        m_project.MonitorID = 2;
        m_project.series[3] =
            entry(QStringLiteral("Pauze"), QStringLiteral("E:\\muziek\\pauze.mp3"), {}, 40);
        const QString path = tempPath(QStringLiteral("apparaat.vrl"));
        QVERIFY(save(path));

        MachineSettings memory(std::make_unique<MemorySettingsStore>());
        ProjectFileEnvironment inMemory{memory, m_messages, 1920, QString()};
        QBuffer written;
        written.open(QIODevice::WriteOnly);
        // The path is passed along because a buffer has no name and the file format stores its own
        // location; without it the bytes could not equal those of the file.
        QVERIFY(WriteProject(m_project, path, written, inMemory));
        QCOMPARE(written.data(), readBytes(path));
        QCOMPARE(memory.monitorId(), 2);

        // Both routes start from the same defaults, so a difference afterwards comes from the
        // reading.
        VorlentDataset fresh;
        fresh.ResetDefaults({});
        VorlentDataset fromFile = fresh;
        VorlentDataset fromFileSaved = fresh;
        auto env = environment();
        QVERIFY(LoadProject(path, fromFile, fromFileSaved, true, env));
        VorlentDataset fromDevice = fresh;
        VorlentDataset fromDeviceSaved = fresh;
        // Reads straight from the array inside the other buffer, which therefore has to stay alive
        // and unchanged meanwhile.
        QBuffer read(&written.buffer());
        read.open(QIODevice::ReadOnly);
        QVERIFY(ReadProject(read, path, fromDevice, fromDeviceSaved, true, inMemory));
        QVERIFY(fromDevice.IsUnchanged(fromFile));
        QVERIFY(fromDevice.IsUnchanged(m_project));
        QCOMPARE(fromDevice.ProjectPath, path);
        // The project format has no line for the monitor, so this 2 comes from the settings that
        // WriteProject stored in memory.
        QCOMPARE(fromDevice.MonitorID, 2);
        QVERIFY(m_messages.messages.isEmpty());
    }

    // Only the path is set: it takes the project's folder and name with the ending .wav, and no
    // such file has to exist.
    void loadSetsTheGongBesideTheProject()
    {
        const QString path = tempPath(QStringLiteral("club.vrl"));
        writeBytes(path, "Titel\tx\n");
        QVERIFY(load(path));
        QCOMPARE(m_project.GongWavPath, tempPath(QStringLiteral("club.wav")));
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
