#pragma once

#include <QString>
#include <QStringList>

/**
 * Where the program's own files lie: everything optional that it looks for beside its
 * executable (the default project, the gong sound, the volume helper, the manuals), and, for an
 * installed program, in the places of the installation under the same prefix.
 */
struct AppPaths
{
    QString executablePath;
    QString executableFolder;
    QString baseName; // of the executable, also the application name of the machine settings
    // <folder>/<base name>.vrl when the program's folder is writable (a stick, the build
    // folder); otherwise <documents>/Vorlent/<base name>.vrl, since an installed program's
    // folder takes no evenings.
    QString defaultProjectPath;
    // Where evenings are kept when they have no folder of their own: <documents>/Vorlent.
    QString projectsFolder;
    // The first of <folder>/<base name>.wav and <prefix>/share/vorlent/<base name>.wav that
    // exists; the one beside the executable when neither does.
    QString gongWavPath;
    // The first runnable one of <folder>/vorlent-volume and
    // <prefix>/libexec/vorlent/vorlent-volume; the one beside the executable when neither is.
    QString volumeHelperPath;
    bool volumeHelperFound = false;
    // Where data files such as the manuals are looked for, in this order: beside the
    // executable (the build folder, a copy on a stick), then <prefix>/share/vorlent.
    QStringList dataFolders;

    // documentsFolder: the user's documents folder; the desktop's own when empty.
    static AppPaths forExecutable(const QString &executablePath,
                                  const QString &documentsFolder = QString());
};
