#include "playback/bellsynth.h"

#include <QtEndian>
#include <QtMath>

#include <array>
#include <cmath>
#include <vector>

namespace BellSynth {

namespace {

struct Partial
{
    double ratio; // to the strike note's prime
    double amplitude;
    double decaySeconds; // time to fall to 1/e
};

// The partials of a tuned bell (hum, prime, tierce, quint, nominal and the upper ones), with
// the slight mistuning that makes a real bell shimmer.
constexpr double kPrimeHz = 220.0;
constexpr std::array<Partial, 10> kPartials{{
    {0.500, 0.40, 4.0},
    {1.000, 0.45, 3.0},
    {1.183, 0.32, 2.5},
    {1.506, 0.12, 1.8},
    {2.000, 0.55, 2.2},
    {2.514, 0.20, 1.3},
    {2.662, 0.16, 1.1},
    {3.011, 0.12, 0.9},
    {4.166, 0.08, 0.6},
    {5.433, 0.05, 0.4},
}};
constexpr double kBeatHz = 0.7; // the two halves of each partial beat against each other
constexpr double kAttackSeconds = 0.004;
constexpr double kStrikeSeconds = 0.03; // the clapper's knock
constexpr double kStrikeLevel = 0.6;
constexpr double kTailSeconds = 0.4; // fade to silence at the very end
constexpr double kBellPeak = 0.8;
constexpr double kBeepPeak = 0.5;

void putFrame(QByteArray &pcm, qsizetype frame, double left, double right)
{
    auto *out = reinterpret_cast<qint16 *>(pcm.data()) + frame * kChannels;
    out[0] = qToLittleEndian(qint16(std::lround(qBound(-1.0, left, 1.0) * 32767.0)));
    out[1] = qToLittleEndian(qint16(std::lround(qBound(-1.0, right, 1.0) * 32767.0)));
}

QByteArray toPcm(const std::vector<double> &left, const std::vector<double> &right,
                 double wantedPeak)
{
    double peak = 0.0;
    for (size_t i = 0; i < left.size(); ++i)
        peak = qMax(peak, qMax(std::abs(left[i]), std::abs(right[i])));
    const double gain = peak > 0.0 ? wantedPeak / peak : 0.0;
    QByteArray pcm(qsizetype(left.size()) * kBytesPerFrame, Qt::Uninitialized);
    for (size_t i = 0; i < left.size(); ++i)
        putFrame(pcm, qsizetype(i), left[i] * gain, right[i] * gain);
    return pcm;
}

// Rises over the first frames and falls over the last ones, so that the sound neither starts
// nor ends with a click.
double fadeShape(size_t frame, size_t frames, size_t riseFrames, size_t fallFrames)
{
    if (frame < riseFrames)
        return double(frame) / double(riseFrames);
    if (frame >= frames - fallFrames)
        return double(frames - 1 - frame) / double(fallFrames);
    return 1.0;
}

} // namespace

QByteArray bellPcm()
{
    const auto frames = size_t(kBellSeconds * kSampleRate);
    std::vector<double> left(frames, 0.0);
    std::vector<double> right(frames, 0.0);
    const double step = 2.0 * M_PI / kSampleRate;
    for (const Partial &partial : kPartials) {
        const double frequency = kPrimeHz * partial.ratio;
        // Each partial is a pair split by kBeatHz, turned by a rotation per frame rather than
        // a sine per frame; the right channel hears the lower one a quarter turn on.
        const double lowStep = (frequency - kBeatHz / 2) * step;
        const double highStep = (frequency + kBeatHz / 2) * step;
        const double lowCos = std::cos(lowStep), lowSin = std::sin(lowStep);
        const double highCos = std::cos(highStep), highSin = std::sin(highStep);
        double lowS = 0.0, lowC = 1.0, highS = 0.0, highC = 1.0;
        const double fall = std::exp(-1.0 / (partial.decaySeconds * kSampleRate));
        double envelope = partial.amplitude / 2;
        for (size_t i = 0; i < frames; ++i) {
            left[i] += envelope * (lowS + highS);
            right[i] += envelope * (lowC + highS);
            const double nextLowS = lowS * lowCos + lowC * lowSin;
            lowC = lowC * lowCos - lowS * lowSin;
            lowS = nextLowS;
            const double nextHighS = highS * highCos + highC * highSin;
            highC = highC * highCos - highS * highSin;
            highS = nextHighS;
            envelope *= fall;
        }
    }
    // The knock of the clapper: a short burst of decaying noise.
    quint32 noise = 0x2545F491u;
    const auto strikeFrames = size_t(kStrikeSeconds * kSampleRate);
    for (size_t i = 0; i < strikeFrames; ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double sample = (double(noise >> 8) / double(1u << 24) - 0.5) * kStrikeLevel *
                              std::exp(-5.0 * double(i) / double(strikeFrames));
        left[i] += sample;
        right[i] += sample;
    }
    const auto attackFrames = size_t(kAttackSeconds * kSampleRate);
    const auto tailFrames = size_t(kTailSeconds * kSampleRate);
    for (size_t i = 0; i < frames; ++i) {
        const double shape = fadeShape(i, frames, attackFrames, tailFrames);
        left[i] *= shape;
        right[i] *= shape;
    }
    return toPcm(left, right, kBellPeak);
}

QByteArray beepPcm()
{
    const size_t frames = size_t(kSampleRate) * kBeepMs / 1000;
    const auto fadeFrames = size_t(kSampleRate / 200); // 5 ms
    std::vector<double> wave(frames);
    for (size_t i = 0; i < frames; ++i) {
        wave[i] = fadeShape(i, frames, fadeFrames, fadeFrames) *
                  std::sin(2.0 * M_PI * kBeepHz * double(i) / kSampleRate);
    }
    return toPcm(wave, wave, kBeepPeak);
}

QByteArray wavFile(const QByteArray &pcm)
{
    QByteArray wav;
    wav.reserve(44 + pcm.size());
    const auto put32 = [&wav](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        wav.append(reinterpret_cast<const char *>(&little), 4);
    };
    const auto put16 = [&wav](quint16 value) {
        const quint16 little = qToLittleEndian(value);
        wav.append(reinterpret_cast<const char *>(&little), 2);
    };
    wav.append("RIFF", 4);
    put32(quint32(36 + pcm.size()));
    wav.append("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(kChannels);
    put32(kSampleRate);
    put32(kSampleRate * kBytesPerFrame);
    put16(kBytesPerFrame);
    put16(16);
    wav.append("data", 4);
    put32(quint32(pcm.size()));
    wav.append(pcm);
    return wav;
}

} // namespace BellSynth
