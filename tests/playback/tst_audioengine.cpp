#include "playback/sdlaudiodevice.h"
#include "playback/sdlmixerlibrary.h"
#include "playback/sdlmusicengine.h"
#include "playback/sdlsoundeffects.h"
#include "support/audiolog.h"
#include "support/lostsoundoutput.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(VORLENT_FIXTURES "/playback/") + name;
}

// What the device puts out: 44.1 kHz, two channels of 16 bits.
constexpr qint64 kBytesPerSecond = 44100 * 2 * 2;
// Never reached while the device runs; only a device that hangs fails on it.
constexpr int kDeviceHangMs = 20000;

} // namespace

/**
 * Real playback through the audio library. One case plays on the dummy driver, which consumes
 * sound at the speed of a sound card; the others on the disk driver, which writes what it plays
 * to a file without the sound card's pauses. The file's length is the device's clock: "plays
 * for a second" is a second of sound put out, however quickly that went.
 */
class TestAudioEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void playsAtTheSpeedOfASoundCard();
    void playsEveryFormatToTheEnd_data();
    void playsEveryFormatToTheEnd();
    void loopedSoundKeepsPlaying_data();
    void loopedSoundKeepsPlaying();
    void loopCanBeSwitchedOffWhilePlaying_data();
    void loopCanBeSwitchedOffWhilePlaying();
    void pausedStartWaitsForUnpause();
    void stopEndsAtOnce();
    void newSoundReplacesCurrent();
    void unplayableFileGivesNoSound();
    void effectsPlayFilesAndSynthesisedSounds();
    void withoutADeviceTheLogSaysWhyOnce();
    void aLostOutputEndsTheSoundAndOpensAgain_data();
    void aLostOutputEndsTheSoundAndOpensAgain();
    void aFailedOutputIsTriedAgainAfterAWhile();
    void anOutputThatStopsAskingIsLost_data();
    void anOutputThatStopsAskingIsLost();

private:
    void openDevice(const QByteArray &driver);
    void closeDevice();
    // Seconds of sound the disk driver has put out so far.
    double playedSeconds() const;
    // Keeps checking, for that much sound put out, that the sound has not finished.
    bool keepsPlayingFor(double seconds);
    // Lets the device run until the sound has finished; false when it never does.
    bool playsToTheEnd(double withinSeconds = 3.0);

    QTemporaryDir m_folder;
    std::unique_ptr<SdlAudioDevice> m_device;
    std::unique_ptr<SdlMusicEngine> m_engine;
};

void TestAudioEngine::initTestCase()
{
    QVERIFY(m_folder.isValid());
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_folder.filePath(QStringLiteral("out.raw"))));
    qputenv("SDL_DISKAUDIODELAY", "1"); // milliseconds between two buffers of 46 ms
    openDevice("disk");
}

void TestAudioEngine::cleanupTestCase()
{
    closeDevice();
}

void TestAudioEngine::init()
{
    m_engine->stop();
}

void TestAudioEngine::openDevice(const QByteArray &driver)
{
    closeDevice();
    qputenv("SDL_AUDIODRIVER", driver);
    m_device = std::make_unique<SdlAudioDevice>();
    QVERIFY2(m_device->open(), "the audio library cannot open its " + driver + " driver");
    m_engine = std::make_unique<SdlMusicEngine>(*m_device);
    QVERIFY(m_engine->isAvailable());
}

void TestAudioEngine::closeDevice()
{
    m_engine.reset();
    m_device.reset();
}

double TestAudioEngine::playedSeconds() const
{
    return double(QFileInfo(m_folder.filePath(QStringLiteral("out.raw"))).size()) /
           double(kBytesPerSecond);
}

bool TestAudioEngine::keepsPlayingFor(double seconds)
{
    const double until = playedSeconds() + seconds;
    return QTest::qWaitFor([&] { return playedSeconds() >= until || m_engine->isFinished(); },
                           kDeviceHangMs) &&
           !m_engine->isFinished();
}

bool TestAudioEngine::playsToTheEnd(double withinSeconds)
{
    const double until = playedSeconds() + withinSeconds;
    // Past the time is as good as a hang: either way it did not end when it should.
    const bool stopped = QTest::qWaitFor(
        [&] { return m_engine->isFinished() || playedSeconds() > until; }, kDeviceHangMs);
    return stopped && m_engine->isFinished();
}

// The one case at the pace of a sound card: half a second of sound takes about that long.
void TestAudioEngine::playsAtTheSpeedOfASoundCard()
{
    openDevice("dummy");
    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_engine->play(fixture(QStringLiteral("half.ogg")), false, false));
    QVERIFY(!m_engine->isFinished());
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->isFinished(), 5000);
    QVERIFY2(clock.elapsed() >= 350, qPrintable(QString::number(clock.elapsed())));
    openDevice("disk");
}

void TestAudioEngine::playsEveryFormatToTheEnd_data()
{
    QTest::addColumn<QString>("file");
    for (const char *name :
         {"half.wav", "half.mp3", "half.flac", "half.ogg", "half.mod", "half.xm", "half.s3m"})
        QTest::newRow(name) << fixture(QLatin1String(name));
}

void TestAudioEngine::playsEveryFormatToTheEnd()
{
    QFETCH(QString, file);
    const double start = playedSeconds();
    QVERIFY(m_engine->play(file, false, false));
    QVERIFY(m_engine->hasSound());
    QVERIFY(!m_engine->isFinished());
    QVERIFY(playsToTheEnd());
    // It played for about its length rather than failing at once.
    const double played = playedSeconds() - start;
    QVERIFY2(played >= 0.35, qPrintable(QString::number(played)));
    QVERIFY(m_engine->hasSound());
}

void TestAudioEngine::loopedSoundKeepsPlaying_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("library loops") << fixture(QStringLiteral("half.ogg"));
    QTest::newRow("tracker restarted") << fixture(QStringLiteral("half.xm"));
}

void TestAudioEngine::loopedSoundKeepsPlaying()
{
    QFETCH(QString, file);
    QVERIFY(m_engine->play(file, true, false));
    QVERIFY(m_engine->isLooped());
    QVERIFY(keepsPlayingFor(1.6));
}

void TestAudioEngine::loopCanBeSwitchedOffWhilePlaying_data()
{
    loopedSoundKeepsPlaying_data();
}

void TestAudioEngine::loopCanBeSwitchedOffWhilePlaying()
{
    QFETCH(QString, file);
    QVERIFY(m_engine->play(file, true, false));
    QVERIFY(keepsPlayingFor(0.2));
    m_engine->setLooped(false);
    QVERIFY(!m_engine->isLooped());
    QVERIFY(playsToTheEnd());

    // And on again for a sound that was started once.
    QVERIFY(m_engine->play(file, false, false));
    m_engine->setLooped(true);
    QVERIFY(keepsPlayingFor(1.6));
}

void TestAudioEngine::pausedStartWaitsForUnpause()
{
    QVERIFY(m_engine->play(fixture(QStringLiteral("half.wav")), false, true));
    QVERIFY(m_engine->isPaused());
    QVERIFY(keepsPlayingFor(0.8)); // longer than the sound: it did not run
    m_engine->setPaused(false);
    QVERIFY(!m_engine->isPaused());
    QVERIFY(playsToTheEnd());

    QVERIFY(m_engine->play(fixture(QStringLiteral("half.wav")), false, false));
    m_engine->setPaused(true);
    QVERIFY(m_engine->isPaused());
    QVERIFY(keepsPlayingFor(0.8));
    m_engine->setPaused(false);
    QVERIFY(playsToTheEnd());
}

void TestAudioEngine::stopEndsAtOnce()
{
    QVERIFY(m_engine->play(fixture(QStringLiteral("half.mp3")), true, false));
    m_engine->stop();
    QVERIFY(m_engine->isFinished());
    QVERIFY(m_engine->hasSound());
}

void TestAudioEngine::newSoundReplacesCurrent()
{
    QVERIFY(m_engine->play(fixture(QStringLiteral("half.ogg")), true, false));
    QVERIFY(m_engine->play(fixture(QStringLiteral("half.wav")), false, false));
    QVERIFY(!m_engine->isLooped());
    QVERIFY(playsToTheEnd());
}

void TestAudioEngine::unplayableFileGivesNoSound()
{
    QTemporaryDir folder;
    const QString junk = folder.filePath(QStringLiteral("junk.mp3"));
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is no sound at all");
    file.close();
    QVERIFY(m_engine->play(fixture(QStringLiteral("half.wav")), true, false));
    QVERIFY(!m_engine->play(junk, false, false));
    QVERIFY(!m_engine->hasSound());
    QVERIFY(m_engine->isFinished());
}

void TestAudioEngine::effectsPlayFilesAndSynthesisedSounds()
{
    SdlSoundEffects effects(*m_device);
    QVERIFY(effects.playFile(fixture(QStringLiteral("half.wav"))));
    QVERIFY(!effects.playFile(fixture(QStringLiteral("missing.wav"))));
    effects.playBell();
    effects.beep();
    // The music stream is left alone.
    QVERIFY(m_engine->play(fixture(QStringLiteral("half.wav")), false, false));
    effects.playBell();
    QVERIFY(!m_engine->isFinished());
}

void TestAudioEngine::withoutADeviceTheLogSaysWhyOnce()
{
    closeDevice();
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    {
        const AudioLog log;
        SdlAudioDevice device;
        const SdlMusicEngine engine(device);
        const SdlSoundEffects effects(device);
        QVERIFY(!engine.isAvailable());
        QVERIFY(!effects.isAvailable());
        QVERIFY(!device.open());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().constFirst().startsWith(u"no sound of our own: "),
                 qPrintable(log.lines().constFirst()));
    }
    openDevice("disk");
}

// The sound server dies under a sound that would play for ever: the sound ends at once, nothing
// of it sounds when the output is back, and the next sound plays there, as do the effects.
void TestAudioEngine::aLostOutputEndsTheSoundAndOpensAgain_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("a format that tells its position") << QStringLiteral("half.wav");
    QTest::newRow("a tracker format") << QStringLiteral("half.mod");
}

void TestAudioEngine::aLostOutputEndsTheSoundAndOpensAgain()
{
    QFETCH(QString, file);
    QVERIFY(m_engine->play(fixture(file), true, false));
    QVERIFY(keepsPlayingFor(0.1));
    const int before = m_device->generation();

    TellSoundOutputRemoved();
    QVERIFY(m_engine->isFinished());
    QVERIFY(m_engine->hasSound());
    QVERIFY(!m_engine->isPaused());
    m_engine->setPaused(true);
    m_engine->setPaused(false);
    m_engine->setLooped(false);
    QVERIFY(m_engine->isFinished());

    QVERIFY(m_device->open());
    QCOMPARE(m_device->generation(), before + 1);
    QCOMPARE(m_device->mixer().musicPlaying(), 0);
    QVERIFY(m_engine->play(fixture(QStringLiteral("half.wav")), true, false));
    QVERIFY(keepsPlayingFor(0.2));
    SdlSoundEffects effects(*m_device);
    QVERIFY(effects.playFile(fixture(QStringLiteral("half.wav"))));
}

// No output at the start, and the sound server comes a moment later: the next try after the
// interval finds it; tries before it never wait for the library.
void TestAudioEngine::aFailedOutputIsTriedAgainAfterAWhile()
{
    closeDevice();
    std::chrono::milliseconds now{1000};
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    {
        const AudioLog log;
        SdlAudioDevice device([&now] { return now; });
        QVERIFY(!device.open());
        qputenv("SDL_AUDIODRIVER", "disk");
        now += SdlAudioDevice::kRetryInterval - std::chrono::milliseconds(1);
        QVERIFY(!device.open());
        QCOMPARE(device.generation(), 0);
        now += std::chrono::milliseconds(1);
        QVERIFY(device.open());
        QCOMPARE(device.generation(), 1);
        SdlMusicEngine engine(device);
        QVERIFY(engine.play(fixture(QStringLiteral("half.wav")), false, false));
        QCOMPARE(log.lines().size(), 1);
    }
    openDevice("disk");
}

// A backend that says nothing when its server dies (PipeWire's own): the output simply stops
// asking for sound. A paused sound keeps its output asking, and so does a quiet output.
void TestAudioEngine::anOutputThatStopsAskingIsLost_data()
{
    QTest::addColumn<bool>("stalled");
    QTest::addColumn<bool>("paused");
    QTest::newRow("stalled") << true << false;
    QTest::newRow("asking") << false << false;
    QTest::newRow("asking while the sound is paused") << false << true;
}

void TestAudioEngine::anOutputThatStopsAskingIsLost()
{
    QFETCH(bool, stalled);
    QFETCH(bool, paused);
    closeDevice();
    std::chrono::milliseconds now{1000};
    qputenv("SDL_AUDIODRIVER", "disk");
    {
        SdlAudioDevice device([&now] { return now; });
        SdlMusicEngine engine(device);
        QVERIFY(engine.play(fixture(QStringLiteral("half.wav")), true, paused));
        QVERIFY(!engine.isFinished());
        StallSoundOutput(stalled);
        QVERIFY(!engine.isFinished()); // what the output has asked so far is seen
        // However long the test machine takes, an output that asks does so several times.
        const double until = playedSeconds() + 0.2;
        QVERIFY(
            QTest::qWaitFor([&] { return stalled || playedSeconds() >= until; }, kDeviceHangMs));
        now += SdlAudioDevice::kStallLimit;
        QCOMPARE(engine.isFinished(), stalled);
        QCOMPARE(device.generation(), stalled ? 2 : 1); // a silent output is replaced
        StallSoundOutput(false);
    }
    openDevice("disk");
}

QTEST_GUILESS_MAIN(TestAudioEngine)
#include "tst_audioengine.moc"
