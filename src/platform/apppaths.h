#pragma once

#include <QString>

/**
 * Where the program's own files lie: everything optional that it looks for beside its
 * executable (the default project, the gong sound, the volume helper, the manuals).
 */
struct AppPaths
{
    QString executablePath;
    QString executableFolder;
    QString baseName; // of the executable, also the application name of the machine settings
    QString defaultProjectPath; // <folder>/<base name>.vrl
    QString gongWavPath;        // <folder>/<base name>.wav
    QString volumeHelperPath;   // <folder>/vorlent-volume
    bool volumeHelperFound = false;

    static AppPaths forExecutable(const QString &executablePath);
};
