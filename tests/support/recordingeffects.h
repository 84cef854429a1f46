#pragma once

#include "playback/soundeffects.h"

#include <QStringList>

/** Keeps what should have sounded: a file's path, "bell" or "beep". */
class RecordingEffects : public SoundEffects
{
public:
    bool playFile(const QString &path) override
    {
        played.append(path);
        return true;
    }
    void playBell() override { played.append(QStringLiteral("bell")); }
    void beep() override { played.append(QStringLiteral("beep")); }

    QStringList played;
};
