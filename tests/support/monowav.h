#pragma once

#include <QByteArray>
#include <QDataStream>

// A mono PCM WAV file of dataBytes bytes of one sample value: at one sample a second a small
// file plays for hours; at 8 kHz, 16 bit, it is silence of an exact length.
inline QByteArray MonoWav(quint32 sampleRate, quint16 bitsPerSample, quint32 dataBytes,
                          char sample)
{
    const quint16 blockAlign = bitsPerSample / 8;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << sampleRate << sampleRate * blockAlign
        << blockAlign << bitsPerSample;
    out.writeRawData("data", 4);
    out << dataBytes;
    const QByteArray samples(qsizetype(dataBytes), sample);
    out.writeRawData(samples.constData(), int(samples.size()));
    return wav;
}

// A tenth of a second of silence as an 8-bit mono WAV file: a gong that plays.
inline QByteArray ShortWav()
{
    return MonoWav(8000, 8, 800, '\x80');
}
