/*
 * Checks which sound the gong plays, what the editor hears when there is no sound device, and the
 * samples of the built-in bell and beep. The choice and the notices run on recording fakes: the
 * project, keyboard and force flag go in, and the names of the played sounds and the notices come
 * out. The synthesised sounds are measured instead of compared with a recording, by loudness over
 * a stretch, strength of single frequencies and zero crossings. The helpers before the test class
 * do that measuring.
 */
#include "playback/bellsynth.h"
#include "playback/gong.h"
#include "playback/soundnotices.h"
#include "project/vorlentdataset.h"
#include "support/fakehosts.h"
#include "support/fakekeyboard.h"
#include "support/recordingeffects.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

double sampleAt(const QByteArray &pcm, qsizetype frame, int channel)
{
    // The samples are 16-bit, little-endian and interleaved: with two channels, frame 2 of channel
    // 1 is sample 2 * 2 + 1 = 5. Dividing by 32768 gives -1 up to just below 1. The frame is not
    // checked, so the caller must stay within the data.
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    return qFromLittleEndian(samples[frame * BellSynth::kChannels + channel]) / 32768.0;
}

double rms(const QByteArray &pcm, double fromSeconds, double toSeconds)
{
    // Measures the left channel from the first moment up to, but not including, the second. The
    // stretch must not be empty, as its length is the divisor.
    const auto from = qsizetype(fromSeconds * BellSynth::kSampleRate);
    const auto to = qsizetype(toSeconds * BellSynth::kSampleRate);
    double sum = 0.0;
    for (qsizetype i = from; i < to; ++i)
        sum += sampleAt(pcm, i, 0) * sampleAt(pcm, i, 0);
    return std::sqrt(sum / double(to - from));
}

// The strength of one frequency in a stretch of the left channel.
double strength(const QByteArray &pcm, double hz, double fromSeconds, double seconds)
{
    const auto from = qsizetype(fromSeconds * BellSynth::kSampleRate);
    const auto count = qsizetype(seconds * BellSynth::kSampleRate);
    // The sound is multiplied by a cosine and a sine of the wanted frequency, so the result does
    // not depend on the phase. Other frequencies nearly cancel out over a long stretch; a pure
    // tone of amplitude 0.5 gives about 0.25.
    double re = 0.0, im = 0.0;
    for (qsizetype i = 0; i < count; ++i) {
        const double phase = 2.0 * M_PI * hz * double(i) / BellSynth::kSampleRate;
        re += sampleAt(pcm, from + i, 0) * std::cos(phase);
        im += sampleAt(pcm, from + i, 0) * std::sin(phase);
    }
    return std::hypot(re, im) / double(count);
}

} // namespace

class TestGong : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesSound_data();
    void choosesSound();
    void withoutADeviceTheEditorIsToldOnce_data();
    void withoutADeviceTheEditorIsToldOnce();
    void bellIsTenAndAHalfSecondsOfDecayingInharmonicSound();
    void beepIsOneTenthOfASecondAt1000Hz();
    void wavHeaderDescribesThePcm();
};

void TestGong::choosesSound_data()
{
    QTest::addColumn<bool>("ownSound");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("expectOwn");

    QTest::newRow("project's own sound") << true << false << false << true;
    QTest::newRow("left Shift forces the bell") << true << true << false << false;
    QTest::newRow("asked for the bell") << true << false << true << false;
    QTest::newRow("no sound beside the project") << false << false << false << false;
}

void TestGong::choosesSound()
{
    QFETCH(bool, ownSound);
    QFETCH(bool, shift);
    QFETCH(bool, force);
    QFETCH(bool, expectOwn);

    QTemporaryDir folder;
    VorlentDataset project;
    // The path is set in every row, but the file is made in some, so it is the presence of the
    // file that decides and not the setting.
    project.GongWavPath = folder.filePath(QStringLiteral("club.wav"));
    if (ownSound) {
        // The file lives in this block alone, so it is closed before the gong looks for it. Four
        // bytes will do, because the recording effects do not decode them.
        QFile file(project.GongWavPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    RecordingEffects effects;
    FakeKeyboard keyboard;
    keyboard.shift = shift;
    SeriesHosts hosts;
    SoundNotices notices(hosts);
    Gong(project, effects, keyboard, notices).play(force);
    // Comparing the whole list also shows that exactly one sound was asked for.
    QCOMPARE(effects.played, QStringList{expectOwn ? project.GongWavPath : QStringLiteral("bell")});
}

void TestGong::withoutADeviceTheEditorIsToldOnce_data()
{
    QTest::addColumn<QString>("sound");
    QTest::addColumn<bool>("device");
    QTest::addColumn<QStringList>("notices");

    const QStringList silent{QStringLiteral("No sound device: the gong is silent.")};
    QTest::newRow("project's own sound") << "own" << false << silent;
    QTest::newRow("built-in bell") << "bell" << false << silent;
    QTest::newRow("beep") << "beep" << false << silent;
    // The three sounds share one notice: it is given once for the device, not once for each sound.
    QTest::newRow("gong, bell and beep") << "own bell beep" << false << silent;
    QTest::newRow("with a device") << "own bell beep" << true << QStringList();
}

// Each sound is asked for twice: the first silence is told, the rest is not.
void TestGong::withoutADeviceTheEditorIsToldOnce()
{
    QFETCH(QString, sound);
    QFETCH(bool, device);
    QFETCH(QStringList, notices);

    QTemporaryDir folder;
    VorlentDataset project;
    project.GongWavPath = folder.filePath(QStringLiteral("club.wav"));
    QFile file(project.GongWavPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An empty file is enough for the project to have its own sound, so that play(false) takes
    // that way and not the one to the bell.
    file.close();
    RecordingEffects effects;
    effects.available = device;
    FakeKeyboard keyboard;
    FakeEditor editor;
    SeriesHosts hosts;
    hosts.editor = &editor;
    SoundNotices told(hosts);
    Gong gong(project, effects, keyboard, told);
    const QStringList asked = sound.split(u' ');
    for (int round = 0; round < 2; ++round) {
        for (const QString &each : asked) {
            // The beep has its own call; the other two words differ in the force flag alone, which
            // is true for "bell" and false for "own".
            if (each == u"beep")
                gong.beep();
            else
                gong.play(each == u"bell");
        }
    }
    QCOMPARE(editor.notices, notices);
    // With a device, "own bell beep" in two rounds gives 6 sounds. Without one, nothing may reach
    // the list.
    QCOMPARE(effects.played.size(), device ? 2 * asked.size() : 0);
}

void TestGong::bellIsTenAndAHalfSecondsOfDecayingInharmonicSound()
{
    const QByteArray pcm = BellSynth::bellPcm();
    // 10.5 seconds at 44100 frames is 463050 frames; at two channels of two bytes each that makes
    // 1852200 bytes.
    QCOMPARE(pcm.size(), qsizetype(10.5 * 44100) * 4);
    const double start = rms(pcm, 0.05, 1.0);
    QVERIFY(start > 0.05);
    // The limits are relative to the loudness of the start, so they test the decay and not the
    // volume: below 40 percent after four seconds, below 10 percent near the end.
    QVERIFY(rms(pcm, 4.0, 5.0) < start / 2.5);
    QVERIFY(rms(pcm, 9.5, 10.0) < start / 10);
    // The last frame has to be exactly zero, so the sound does not break off with a click.
    QCOMPARE(sampleAt(pcm, pcm.size() / 4 - 1, 0), 0.0);
    // The minor third above the prime (220 Hz) rings; its harmonic neighbour 2 x 220 Hz rings
    // as the nominal; but the plain fifth harmonic of a string or pipe is absent.
    const double tierce = strength(pcm, 220.0 * 1.183, 0.1, 1.0);
    QVERIFY(tierce > 0.01);
    QVERIFY(strength(pcm, 220.0 * 2.0, 0.1, 1.0) > 0.01);
    // At 1100 Hz less than a tenth of the strength at 260 Hz may remain, which again holds at any
    // volume.
    QVERIFY(strength(pcm, 220.0 * 5.0, 0.1, 1.0) < tierce / 10);
    // Two channels that differ, as a bell in a room does.
    QVERIFY(sampleAt(pcm, 4410, 0) != sampleAt(pcm, 4410, 1));
}

void TestGong::beepIsOneTenthOfASecondAt1000Hz()
{
    const QByteArray pcm = BellSynth::beepPcm();
    const qsizetype frames = pcm.size() / BellSynth::kBytesPerFrame;
    QCOMPARE(frames, qsizetype(4410));
    int crossings = 0;
    // A tone of 1000 Hz lasting a tenth of a second has 100 periods with two changes of sign each,
    // so about 200. The margin of 3 covers the faded and cut ends. Counting starts at 1 because
    // each frame is compared with the one before it.
    for (qsizetype i = 1; i < frames; ++i) {
        if ((sampleAt(pcm, i - 1, 0) < 0) != (sampleAt(pcm, i, 0) < 0))
            ++crossings;
    }
    QVERIFY2(qAbs(crossings - 200) <= 3, qPrintable(QString::number(crossings)));
    QVERIFY(std::abs(sampleAt(pcm, 0, 0)) < 0.01); // faded in: no click
}

void TestGong::wavHeaderDescribesThePcm()
{
    const QByteArray pcm(400, '\1');
    const QByteArray wav = BellSynth::wavFile(pcm);
    // The header takes 44 bytes and the samples follow unchanged: 44 + 400 = 444.
    QCOMPARE(wav.size(), qsizetype(444));
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    // In a plain PCM header the channel count is at byte 22, the sample rate at 24, the bits per
    // sample at 34 and the length of the sound data at 40, all little-endian.
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(2));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), quint32(44100));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(400));
    QCOMPARE(wav.mid(44), pcm);
}

QTEST_GUILESS_MAIN(TestGong)
#include "tst_gong.moc"
