#include "playback/sdlaudiodevice.h"
#include "playback/sdlmusicengine.h"
#include "playback/sdlsoundeffects.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(VORLENT_FIXTURES "/playback/") + name;
}

} // namespace

// Real playback through SDL's dummy driver, which consumes sound at the speed of a sound card.
class TestAudioEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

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

private:
    // Keeps checking for a while that the sound has not finished.
    bool keepsPlayingFor(int milliseconds);

    std::unique_ptr<SdlAudioDevice> m_device;
    std::unique_ptr<SdlMusicEngine> m_engine;
};

void TestAudioEngine::initTestCase()
{
    m_device = std::make_unique<SdlAudioDevice>();
    QVERIFY2(m_device->open(), "run with SDL_AUDIODRIVER=dummy");
    m_engine = std::make_unique<SdlMusicEngine>(*m_device);
    QVERIFY(m_engine->isAvailable());
}

void TestAudioEngine::cleanupTestCase()
{
    m_engine.reset();
    m_device.reset();
}

void TestAudioEngine::init()
{
    m_engine->stop();
}

bool TestAudioEngine::keepsPlayingFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        if (m_engine->isFinished())
            return false;
        QTest::qWait(20);
    }
    return true;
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
    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_engine->play(file, false, false));
    QVERIFY(m_engine->hasSound());
    QVERIFY(!m_engine->isFinished());
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->isFinished(), 5000);
    // It played for about its length rather than failing at once.
    QVERIFY2(clock.elapsed() >= 350, qPrintable(QString::number(clock.elapsed())));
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
    QVERIFY(keepsPlayingFor(1600));
}

void TestAudioEngine::loopCanBeSwitchedOffWhilePlaying_data()
{
    loopedSoundKeepsPlaying_data();
}

void TestAudioEngine::loopCanBeSwitchedOffWhilePlaying()
{
    QFETCH(QString, file);
    QVERIFY(m_engine->play(file, true, false));
    QVERIFY(keepsPlayingFor(200));
    m_engine->setLooped(false);
    QVERIFY(!m_engine->isLooped());
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->isFinished(), 3000);

    // And on again for a sound that was started once.
    QVERIFY(m_engine->play(file, false, false));
    m_engine->setLooped(true);
    QVERIFY(keepsPlayingFor(1600));
}

void TestAudioEngine::pausedStartWaitsForUnpause()
{
    QVERIFY(m_engine->play(fixture(QStringLiteral("half.wav")), false, true));
    QVERIFY(m_engine->isPaused());
    QVERIFY(keepsPlayingFor(800)); // longer than the sound: it did not run
    m_engine->setPaused(false);
    QVERIFY(!m_engine->isPaused());
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->isFinished(), 3000);

    QVERIFY(m_engine->play(fixture(QStringLiteral("half.wav")), false, false));
    m_engine->setPaused(true);
    QVERIFY(m_engine->isPaused());
    QVERIFY(keepsPlayingFor(800));
    m_engine->setPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->isFinished(), 3000);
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
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->isFinished(), 3000);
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

QTEST_GUILESS_MAIN(TestAudioEngine)
#include "tst_audioengine.moc"
