// Broken files of every kind, as a stick prepared on another computer may hold them, started
// as every kind of series through the real viewer, audio engine and launcher: each start gives
// its message or is passed over quietly where that is the rule, within a second, and nothing
// blocks (a named pipe least of all).
#include "media/cwndafbeelding.h"
#include "platform/systemprocesslauncher.h"
#include "playback/appstate.h"
#include "playback/playback.h"
#include "playback/sdlaudiodevice.h"
#include "playback/sdlmusicengine.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "support/actingasnobody.h"
#include "support/fakekeyboard.h"
#include "support/fixedclock.h"
#include "support/isolatedsettings.h"
#include "support/recordingeffects.h"
#include "support/recordingmessagesink.h"
#include "support/wallclocklimit.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// VORLENT_FIXTURES has to be a string literal handed in by the build, since QStringLiteral pastes
// a prefix onto it. It carries no trailing slash, so the paths added to it begin with one.
const QString kFixtures = QStringLiteral(VORLENT_FIXTURES);
// A start or a stop, whatever the file, takes less than a second.
const qint64 kSecondMs = WallClockLimitMs(1000);
// The first factor is cast to 64 bits because the product, 4294967296, is one more than an
// unsigned 32-bit number can hold and would overflow an int.
constexpr qint64 kSparseSize = qint64(4) * 1024 * 1024 * 1024;

// The kind sets the extension, the bytes and the outcome that is expected. A new kind needs a case
// in goodBytes, extension and the test's own switch, and a row in the data table.
enum class Kind
{
    PictureList,
    Audio,
    NestedProject,
    ExternalProgram,
    Document
};

// Directory, Fifo and DanglingLink put something other than a plain file at the path. Unreadable
// is a whole, good file that merely has no permissions, so its content is never the reason for a
// failure.
enum class Damage
{
    Empty,
    Truncated,
    WrongType,
    Directory,
    Fifo,
    DanglingLink,
    Unreadable,
    Sparse
};

// A file that cannot be opened gives empty bytes, not an error. A missing fixture still does not
// slip by, because makeDamagedFile demands that more than zero bytes are written.
QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture is encoded in memory, so no fixture is needed. The result of save is not looked at
// here: without a JPEG writer the bytes stay empty, and makeDamagedFile then returns false.
QByteArray jpegBytes()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return buffer.data();
}

// A whole file of the kind, and one of another kind that carries its extension.
QByteArray goodBytes(Kind kind)
{
    switch (kind) {
    case Kind::PictureList:
        return jpegBytes();
    case Kind::Audio:
        return readWhole(kFixtures + QStringLiteral("/playback/half.mp3"));
    case Kind::NestedProject:
        // The fields are separated by tabs. The text is 57 bytes long, so the truncated case keeps
        // 19: the whole first line of 17 bytes and the "Ti" of the second.
        return "BestandSoort\tVRL\nTitel\tNested evening\n0\tShow\tshow.pdf\t\t0\n";
    case Kind::ExternalProgram:
        // The length 8 is given because the literal holds zero bytes; without it QByteArray would
        // stop at the first one and keep three bytes. With the filler the file is 4104 bytes, of
        // which truncation keeps 1368, header included.
        return QByteArray("MZ\x90\x00\x03\x00\x00\x00", 8) + QByteArray(4096, 'P');
    case Kind::Document:
        return "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n" + QByteArray(4096, ' ') +
               "\n%%EOF\n";
    }
    return {};
}

// A WAV file is itself sound, which an audio engine might play under the name .mp3. Audio
// therefore gets a picture as its wrong content, and the other kinds get the sound.
QByteArray otherTypeBytes(Kind kind)
{
    return kind == Kind::Audio ? jpegBytes() : readWhole(kFixtures + "/playback/half.wav");
}

// The dot is part of the result, so the caller can put it straight behind the bare name: "show"
// becomes "show.jpg".
QString extension(Kind kind)
{
    switch (kind) {
    case Kind::PictureList:
        return QStringLiteral(".jpg");
    case Kind::Audio:
        return QStringLiteral(".mp3");
    case Kind::NestedProject:
        return QStringLiteral(".vrl");
    case Kind::ExternalProgram:
        return QStringLiteral(".exe");
    case Kind::Document:
        return QStringLiteral(".pdf");
    }
    return {};
}

// Returns false when the damage could not be made, so that a row fails on its setup rather than
// testing something else. The path must still be free: mkfifo and symlink refuse a name that
// exists. The QFile is opened just in the cases that write, and its destructor flushes and closes
// it before the caller goes on.
bool makeDamagedFile(const QString &path, Kind kind, Damage damage)
{
    const QByteArray name = QFile::encodeName(path);
    QFile file(path);
    switch (damage) {
    case Damage::Directory:
        return QDir().mkpath(path);
    case Damage::Fifo:
        return mkfifo(name.constData(), 0644) == 0;
    case Damage::DanglingLink:
        // A relative target is looked up in the folder of the link. That folder is new and holds
        // nothing of this name, and symlink does not mind that the target is absent.
        return symlink("gone-since-yesterday", name.constData()) == 0;
    case Damage::Sparse:
        // Resizing sets the length without writing data, so a file system that supports holes uses
        // hardly any disk space for it.
        return file.open(QIODevice::WriteOnly) && file.resize(kSparseSize);
    case Damage::Empty:
        return file.open(QIODevice::WriteOnly);
    case Damage::Truncated: {
        const QByteArray whole = goodBytes(kind);
        return file.open(QIODevice::WriteOnly) && file.write(whole.left(whole.size() / 3)) > 0;
    }
    case Damage::WrongType:
        return file.open(QIODevice::WriteOnly) && file.write(otherTypeBytes(kind)) > 0;
    case Damage::Unreadable:
        // The mode is taken away last. Permissions are checked when a file is opened, so bytes
        // still buffered in the open file reach the disk when it closes.
        return file.open(QIODevice::WriteOnly) && file.write(goodBytes(kind)) > 0 &&
               chmod(name.constData(), 0) == 0;
    }
    return false;
}

/** Real viewer, audio engine and launcher; the clock, keyboard and effects are fake. */
struct BadFileRig
{
    // This body runs after all members have been built, so the viewer and playback are constructed
    // before the project gets these values. The title and the path, in a folder that does not
    // exist, are the marks by which the nested project case sees whether the project in hand was
    // kept.
    BadFileRig()
    {
        VorlentDataset &project = app.current;
        project.ResetDefaults({});
        project.InternAfbeeldingen = 1;
        project.InterneAudio = 1;
        project.InterneVRL = 1;
        project.Titel = QStringLiteral("Evening");
        project.ProjectPath = QStringLiteral("/nowhere/avond.vrl");
    }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The isolation comes before the settings it must cover, and playback comes last
    // because it is given references to what stands above it.
    IsolatedSettings isolation;
    FixedClock clock;
    SystemProcessLauncher launcher;
    SdlAudioDevice audioDevice;
    SdlMusicEngine music{audioDevice};
    RecordingEffects effects;
    FakeKeyboard keyboard;
    RecordingMessageSink messages;
    MachineSettings settings{QStringLiteral("tst_badseriesfiles")};
    ProjectFileEnvironment files{settings, messages, 1920, QString()};
    AppState app;
    CWndAfbeelding viewer{app.current};
    PlaybackServices services{clock, launcher, music, effects, keyboard, messages, &viewer, {}, {}};
    Playback playback{app, files, services};
};

} // namespace

// These let addColumn and QFETCH carry the enums in the test table. The macro has to stand at
// global scope, after the types it names.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Damage)

class TestBadSeriesFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_xdg;

private slots:
    // Runs once before the first row, so the environment is in place before a rig is built. The
    // folder is a member because it must last as long as the variables that point to it.
    void initTestCase()
    {
        QVERIFY(m_xdg.isValid());
        // A desktop without applications: every file handed outside meets "no program".
        for (const char *folder : {"data", "config"})
            QVERIFY(QDir().mkpath(m_xdg.filePath(QLatin1String(folder))));
        // Both the user's and the system's data folders point to the same empty place. Leaving
        // XDG_DATA_DIRS unset would bring back the standard system folders and the applications
        // installed there.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_xdg.filePath(QStringLiteral("data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_xdg.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_xdg.filePath(QStringLiteral("config"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_xdg.filePath(QStringLiteral("config"))));
        // No socket exists at this address, so a connection to the session bus fails and no
        // desktop service can take the file over.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        // No wine: a Windows program goes to the desktop like any other file.
        qputenv("PATH", "/nonexistent");
    }

    // Crosses five kinds with eight kinds of damage, which gives 40 rows with names such as
    // "audio, fifo".
    void everyKindMeetsEveryDamage_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Damage>("damage");
        const std::pair<Kind, const char *> kinds[] = {{Kind::PictureList, "picture list"},
                                                       {Kind::Audio, "audio"},
                                                       {Kind::NestedProject, "nested project"},
                                                       {Kind::ExternalProgram, "external program"},
                                                       {Kind::Document, "document"}};
        const std::pair<Damage, const char *> damages[] = {{Damage::Empty, "empty"},
                                                           {Damage::Truncated, "truncated"},
                                                           {Damage::WrongType, "wrong type"},
                                                           {Damage::Directory, "directory"},
                                                           {Damage::Fifo, "fifo"},
                                                           {Damage::DanglingLink, "dangling link"},
                                                           {Damage::Unreadable, "unreadable"},
                                                           {Damage::Sparse, "4 GB sparse"}};
        for (const auto &[kind, kindName] : kinds) {
            for (const auto &[damage, damageName] : damages)
                QTest::addRow("%s, %s", kindName, damageName) << kind << damage;
        }
    }
    void everyKindMeetsEveryDamage()
    {
        QFETCH(Kind, kind);
        QFETCH(Damage, damage);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("show") + extension(kind));
        QVERIFY(makeDamagedFile(path, kind, damage));
        // Declared after the folder and before the rig, so it is destroyed after the rig but
        // before the folder is cleaned up. It stays empty in the rows that do not need another
        // user.
        std::optional<ActingAsNobody> nobody;
        // QTemporaryDir opens its folder to the owner alone. Without mode 0755 another user could
        // not reach the file at all, and the row would test a missing file. This has to be done
        // before the change of user, as only the owner or root may change the mode.
        if (damage == Damage::Unreadable) {
            // The file is found, only not read.
            QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 0755) == 0);
            // Root reads a file whatever its mode, so mode 0 means nothing when the tests run as
            // root.
            nobody.emplace();
            QVERIFY2(!nobody->failed(), "root cannot act as nobody here");
            QFile probe(path);
            // Proves that the row really has its damage: the name is there, but opening it fails.
            QVERIFY(probe.exists() && !probe.open(QIODevice::ReadOnly));
        }

        BadFileRig rig;
        SeriesEntry &entry = rig.app.current.series[0];
        entry.title = QStringLiteral("Damaged");
        // The list holds the damaged picture twice, so there is no good picture to fall back on.
        entry.file = kind == Kind::PictureList ? path + u';' + path : path;

        QElapsedTimer clock;
        // Started after the rig and the file are made, so their cost does not count. It is not
        // restarted: the start, the wait for the picture and the stop share one limit.
        clock.start();
        const SeriesState state = rig.playback.player.StartSeries(0);
        QVERIFY2(clock.elapsed() < kSecondMs,
                 qPrintable(QStringLiteral("the start took %1 ms").arg(clock.elapsed())));

        // An unreadable file is left out although it is a plain file, because the audio case
        // expects for it what it expects for a directory or a pipe.
        const bool regular = damage == Damage::Empty || damage == Damage::Truncated ||
                             damage == Damage::WrongType || damage == Damage::Sparse;
        switch (kind) {
        case Kind::PictureList:
            // The viewer shows its frame with the cross for a picture it cannot read.
            QCOMPARE(state, SeriesState::Viewer);
            // Waits with a running event loop for what is left of the limit: with a limit of 1000
            // ms and 300 ms gone, that is 700 ms. The check after the start ensures that something
            // is left.
            QTRY_VERIFY_WITH_TIMEOUT(rig.viewer.isVisible() && rig.viewer.showsCurrentPicture(),
                                     int(kSecondMs - clock.elapsed()));
            QCOMPARE(rig.messages.messages, QStringList());
            break;
        case Kind::Audio:
            // A file that is there goes to the audio engine, which passes over what it cannot
            // play; anything else goes outside like a missing file, and meets its message.
            if (regular) {
                // Both states pass, because the outcome depends on what the engine makes of the
                // bytes: a third of an mp3 may still give sound, an empty file has none. What
                // counts is that no message appears.
                QVERIFY(state == SeriesState::Idle || state == SeriesState::Audio);
                QCOMPARE(rig.messages.messages, QStringList());
            } else {
                QCOMPARE(state, SeriesState::Idle);
                QCOMPARE(rig.messages.messages.size(), 1);
            }
            break;
        case Kind::NestedProject:
            // A truncated project loads what it holds, an empty one is an empty project; the
            // rest is no project and leaves the one in hand, without a word.
            QCOMPARE(state, SeriesState::Idle);
            QCOMPARE(rig.messages.messages, QStringList());
            if (damage == Damage::Truncated || damage == Damage::Empty) {
                // The path in hand is now that of the damaged file, which shows that the nested
                // project took the place of the first one.
                QCOMPARE(rig.app.current.ProjectPath, path);
            } else {
                // Path and title are both compared, so a load that gives up halfway after changing
                // one of them is noticed too.
                QCOMPARE(rig.app.current.ProjectPath, QStringLiteral("/nowhere/avond.vrl"));
                QCOMPARE(rig.app.current.Titel, QStringLiteral("Evening"));
            }
            break;
        case Kind::ExternalProgram:
        case Kind::Document:
            QCOMPARE(state, SeriesState::Idle);
            QCOMPARE(rig.messages.messages.size(), 1);
            // Just the path is looked for, so the check holds whichever message the damage calls
            // for.
            QVERIFY(rig.messages.messages.first().contains(QDir::toNativeSeparators(path)));
            break;
        }
        // Stopping comes before the second look at the clock, so a stop that hangs on the file
        // breaks the limit as well.
        rig.playback.watch.stopAll();
        QVERIFY2(clock.elapsed() < kSecondMs,
                 qPrintable(QStringLiteral("start and stop took %1 ms").arg(clock.elapsed())));
    }
};

// The viewer is a widget and needs a QApplication, which the guiless variant of this macro does
// not make.
QTEST_MAIN(TestBadSeriesFiles)
#include "tst_badseriesfiles.moc"
