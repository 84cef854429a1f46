#pragma once

#include <QString>

/** Opens a file with the desktop's default application for its type, without watching it. */
class DesktopOpener
{
public:
    virtual ~DesktopOpener() = default;
    virtual bool open(const QString &path) = 0;
};

class SystemDesktopOpener : public DesktopOpener
{
public:
    bool open(const QString &path) override;
};
