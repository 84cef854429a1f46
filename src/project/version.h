#pragma once

#include <QString>

/** The program's version: major, minor, release and build, from the build system. */
struct VersionNumbers
{
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
};

VersionNumbers ProgramVersion();

// "versie 2.0.0 build 1", in the language of the user interface.
QString VersionDisplayText(const VersionNumbers &version = ProgramVersion());
// "2.0.0.1", as the status-text tokens show it.
QString VersionPlainText(const VersionNumbers &version = ProgramVersion());
// "002.000.000.001", as project files and machine settings store it; sorts like the version.
QString VersionStoredText(const VersionNumbers &version);
// The program's own, made once: every save writes it twice.
const QString &VersionStoredText();
