#pragma once

#include "platform/desktopopener.h"

#include <QStringList>

/** Opens nothing on the desktop; keeps the paths it was asked to open. */
class RecordingOpener : public DesktopOpener
{
public:
    bool open(const QString &path) override
    {
        opened.append(path);
        return true;
    }
    QStringList opened;
};
