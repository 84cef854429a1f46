#include "liveobjects.h"
#include "media/cpicture.h"
#include "media/cwndafbeelding.h"
#include "playback/appstate.h"
#include "playback/playback.h"
#include "playback/sdlaudiodevice.h"
#include "playback/sdlmusicengine.h"
#include "presentation/cwndpresentatie.h"
#include "presentation/tokenclock.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "support/fakekeyboard.h"
#include "support/fakelauncher.h"
#include "support/fixedclock.h"
#include "support/isolatedsettings.h"
#include "support/paintcounter.h"
#include "support/recordingeffects.h"
#include "support/recordingmessagesink.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <numeric>

#include <malloc.h>
#include <unistd.h>

/**
 * A four-hour evening in accelerated time, in one process: the presentation window on the
 * projector with a clock on screen that repaints every second for 14,400 seconds, and in
 * between 200 shows started and ended, 50 sessions of 20 pictures in the image viewer and 50
 * sounds played to their end. Shows are started through a fake launcher (a real process is not
 * what is measured here); pictures, sound, painting and the timers are the real ones.
 *
 * After the first tenth of the evening (the warm-up) it notes the resident memory and the
 * number of live QObjects of each class; at the end, resident memory may have grown by less
 * than 1 MB and no class may have more live objects. Exit status 0 when both hold.
 */
namespace {

constexpr int kEveningSeconds = 4 * 60 * 60;
constexpr int kWarmUpSeconds = kEveningSeconds / 10;
constexpr int kShows = 200;
constexpr int kViewerSessions = 50;
constexpr int kPicturesPerSession = 20;
constexpr int kSoundPlays = 50;
// One viewer session and one sound in each cycle.
constexpr int kCycleSeconds = kEveningSeconds / kViewerSessions;
constexpr int kWarmUpCycles = kWarmUpSeconds / kCycleSeconds;
constexpr int kComparedCycles = 5;
constexpr qint64 kAllowedGrowthBytes = 1024 * 1024;

constexpr int kShowRow = 0;
constexpr int kPictureRow = 1;
constexpr int kFirstSoundRow = 2;
const QStringList kSoundFiles = {QStringLiteral("half.wav"), QStringLiteral("half.ogg"),
                                 QStringLiteral("half.mp3"), QStringLiteral("half.flac"),
                                 QStringLiteral("half.xm"),  QStringLiteral("half.mod")};

qint64 residentBytes()
{
    // What the allocator keeps for reuse is not growth: hand it back first.
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The key that starts the series of a row, as the presenter's digit keys do.
Qt::Key digitKeyFor(int row)
{
    return Qt::Key(Qt::Key_1 + row);
}

class Evening
{
public:
    Evening()
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("pictures"));
        QDir(m_folder.path()).mkpath(QStringLiteral("shows"));
        QFile show(m_folder.filePath(QStringLiteral("shows/show.sh")));
        show.open(QIODevice::WriteOnly);
        show.write("#!/bin/sh\n");
        show.close();
        show.setPermissions(show.permissions() | QFileDevice::ExeOwner);

        VorlentDataset &project = m_app.current;
        project.ResetDefaults({});
        project.ProjectPath = m_folder.filePath(QStringLiteral("avond.vrl"));
        project.MonitorID = 1;
        project.Titel = QStringLiteral("Reisavond [D2]");
        project.StatusMidden = QStringLiteral("[T2]");
        project.Achtergrond = QStringLiteral(VORLENT_SOURCE_DIR "/examples/demo/avondlucht.jpg");
        project.AchtergrondAfbeeldingDonker = 1;
        project.AchtergrondHelderheid = 35;
        project.InternAfbeeldingen = 1;
        project.InterneAudio = 1;
        project.PresentatieschermVerbergen = 1;
        setSeries(kShowRow, QStringLiteral("Show"), QStringLiteral("shows/show.sh"));
        setSeries(kPictureRow, QStringLiteral("Pictures"), writePictures().join(u';'));
        for (int i = 0; i < kSoundFiles.size(); ++i)
            setSeries(kFirstSoundRow + i, kSoundFiles[i],
                      QStringLiteral(VORLENT_FIXTURES "/playback/") + kSoundFiles[i]);
        m_app.saved.CopyFrom(project);
    }

    bool run()
    {
        if (!m_music.isAvailable()) {
            std::fprintf(stderr, "no audio device (set SDL_AUDIODRIVER=dummy)\n");
            return false;
        }
        m_window.PlaceOnMonitor();
        if (!QTest::qWaitForWindowExposed(&m_window)) {
            std::fprintf(stderr, "the presentation window did not appear\n");
            return false;
        }
        m_window.installEventFilter(&m_paints);

        QElapsedTimer elapsed;
        elapsed.start();
        const QDateTime start(QDate(2024, 11, 23), QTime(19, 30, 0));
        QList<qint64> residents; // at the end of each cycle of a show, pictures and a sound
        QMap<QString, int> warmObjects;
        int shows = 0;
        int sessions = 0;
        int sounds = 0;
        for (int second = 0; second < kEveningSeconds; ++second) {
            m_clock.set(start.addSecs(second));
            QMetaObject::invokeMethod(m_window.findChild<TokenClock *>(), "onClockTick");
            QCoreApplication::processEvents();

            if (second % (kEveningSeconds / kShows) == 30 && !runShow(shows++))
                return false;
            if (second % kCycleSeconds == 100 && !runViewerSession(sessions++))
                return false;
            if (second % kCycleSeconds == 200 && !playSound(sounds++))
                return false;

            if (second % kCycleSeconds == kCycleSeconds - 1) {
                residents.append(residentBytes());
                if (second < kWarmUpSeconds)
                    warmObjects = m_objects.countByClass();
            }
            if (second % 1800 == 0) {
                std::printf("%5d s  resident %.1f MB  QObjects %d  paints %d  (%.0f s so far)\n",
                            second, residentBytes() / 1048576.0, m_objects.count(), m_paints.paints,
                            elapsed.elapsed() / 1000.0);
                std::fflush(stdout);
            }
        }
        return report(residents, warmObjects, shows, sessions, sounds, elapsed.elapsed());
    }

private:
    void setSeries(int row, const QString &title, const QString &file)
    {
        m_app.current.series[size_t(row)].title = title;
        m_app.current.series[size_t(row)].file = file;
    }

    // Photographs of the demo evening and pictures of a camera's size, relative to the project.
    QStringList writePictures()
    {
        QStringList names;
        for (int i = 0; i < kPicturesPerSession; ++i) {
            QImage picture(2400, 1600, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i * 17 % 360, 160, 200));
            QPainter painter(&picture);
            for (int stripe = 0; stripe < 40; ++stripe)
                painter.fillRect(stripe * 60, 0, 30, 1600,
                                 QColor::fromHsv(stripe * 9 % 360, 90, 120));
            painter.end();
            const QString name =
                QStringLiteral("pictures/picture%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            picture.save(m_folder.filePath(name), "JPEG", 85);
            names.append(name);
        }
        return names;
    }

    bool fail(const char *what, int number)
    {
        std::fprintf(stderr, "%s %d failed; messages: %s\n", what, number,
                     qPrintable(m_messages.messages.join(QStringLiteral(" | "))));
        return false;
    }

    bool runShow(int number)
    {
        const int launchesBefore = int(m_launcher.launched.size());
        QTest::keyClick(&m_window, digitKeyFor(kShowRow));
        if (m_launcher.launched.size() != launchesBefore + 1)
            return fail("show", number);
        QMetaObject::invokeMethod(&m_window.controller(), "onHideTick");
        m_launcher.endAll();
        m_playback.watch.tick();
        return m_window.isVisible() || fail("show (window back)", number);
    }

    bool runViewerSession(int number)
    {
        QTest::keyClick(&m_window, digitKeyFor(kPictureRow));
        if (!m_viewer.isShowing() ||
            !QTest::qWaitFor([&] { return m_viewer.showsCurrentPicture(); }))
            return fail("viewer session", number);
        for (int step = 1; step < kPicturesPerSession; ++step) {
            QTest::keyClick(&m_viewer, Qt::Key_Right);
            if (!QTest::qWaitFor([&] { return m_viewer.showsCurrentPicture(); }))
                return fail("viewer step", number);
        }
        QTest::keyClick(&m_viewer, Qt::Key_Right); // past the last picture: the session ends
        m_playback.watch.tick();
        return (!m_viewer.isShowing() && !m_playback.watch.AnyRunning()) ||
               fail("viewer session end", number);
    }

    bool playSound(int number)
    {
        QTest::keyClick(&m_window, digitKeyFor(kFirstSoundRow + number % int(kSoundFiles.size())));
        if (!m_playback.watch.AnyRunning())
            return fail("sound", number);
        // The sound plays in real time; the watch timer notices its end.
        return QTest::qWaitFor([&] { return !m_playback.watch.AnyRunning(); }, 10000) ||
               fail("sound end", number);
    }

    // The middle of a few readings, so that one reading taken while the allocator was between
    // two states decides nothing.
    static qint64 median(QList<qint64> values)
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    bool report(const QList<qint64> &residents, const QMap<QString, int> &warmObjects, int shows,
                int sessions, int sounds, qint64 elapsedMs)
    {
        const qint64 warmResident = median(residents.mid(kWarmUpCycles, kComparedCycles));
        const qint64 endResident = median(residents.mid(residents.size() - kComparedCycles));
        const QList<qint64> afterWarmUp = residents.mid(kWarmUpCycles);
        const auto [lowest, highest] = std::minmax_element(afterWarmUp.begin(), afterWarmUp.end());
        const QMap<QString, int> endObjects = m_objects.countByClass();
        std::printf("\nevening of %d s in %.0f s: %d paints, %d shows, %d viewer sessions of %d "
                    "pictures, %d sounds\n",
                    kEveningSeconds, elapsedMs / 1000.0, m_paints.paints, shows, sessions,
                    kPicturesPerSession, sounds);
        std::printf("resident after warm-up %.2f MB, at the end %.2f MB (medians of %d cycle "
                    "ends): growth %+lld KB (allowed < %lld KB); after warm-up between %.2f and "
                    "%.2f MB\n",
                    warmResident / 1048576.0, endResident / 1048576.0, kComparedCycles,
                    (endResident - warmResident) / 1024, kAllowedGrowthBytes / 1024,
                    *lowest / 1048576.0, *highest / 1048576.0);
        bool objectsKept = true;
        QStringList classes = warmObjects.keys() + endObjects.keys();
        classes.removeDuplicates();
        for (const QString &name : classes) {
            const int before = warmObjects.value(name);
            const int after = endObjects.value(name);
            if (after > before) {
                std::printf("QObjects of class %s grew from %d to %d\n", qPrintable(name), before,
                            after);
                objectsKept = false;
            }
        }
        std::printf("live QObjects after warm-up %d, at the end %d (%lld classes)\n",
                    int(std::accumulate(warmObjects.begin(), warmObjects.end(), 0)),
                    int(std::accumulate(endObjects.begin(), endObjects.end(), 0)),
                    qlonglong(classes.size()));
        const bool memoryKept = endResident - warmResident < kAllowedGrowthBytes;
        std::printf("%s\n", memoryKept && objectsKept ? "PASS" : "FAIL");
        return memoryKept && objectsKept;
    }

    LiveObjects m_objects;
    QTemporaryDir m_folder;
    IsolatedSettings m_isolation;
    FixedClock m_clock;
    FakeLauncher m_launcher;
    SdlAudioDevice m_audioDevice;
    SdlMusicEngine m_music{m_audioDevice};
    RecordingEffects m_effects;
    FakeKeyboard m_keyboard;
    RecordingMessageSink m_messages;
    MachineSettings m_settings{QStringLiteral("soak_evening")};
    ProjectFileEnvironment m_files{m_settings, m_messages, 1920, QString()};
    AppState m_app;
    CWndAfbeelding m_viewer{m_app.current};
    PlaybackServices m_services{m_clock,    m_launcher, m_music,  m_effects,
                                m_keyboard, m_messages, &m_viewer, {},       {}};
    Playback m_playback{m_app, m_files, m_services};
    PaintCounter m_paints;
    CWndPresentatie m_window{m_app.current, m_playback, &m_messages};
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" VORLENT_FIXTURES "/screens/laptop-and-projector.json");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // Pictures of a few megabytes are given back to the system when freed, not kept in the
    // heap by the allocator's sliding threshold; otherwise resident memory would tell where
    // the last frames happened to lie rather than what is still held.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    QApplication application(argc, argv);
    CPicture::AllowCameraSizedPictures();
    Evening evening;
    return evening.run() ? 0 : 1;
}
