#pragma once

#include "playback/soundeffects.h"

#include <QStringList>

/**
 * Keeps what should have sounded: a file's path, "bell" or "beep". Without a device (available
 * false) it keeps what it was asked to play all the same.
 */
class RecordingEffects : public SoundEffects
{
public:
    bool isAvailable() const override { return available; }
    bool playFile(const QString &path) override
    {
        played.append(path);
        return true;
    }
    void playBell() override { played.append(QStringLiteral("bell")); }
    void beep() override { played.append(QStringLiteral("beep")); }

    bool available = true;
    QStringList played;
};
