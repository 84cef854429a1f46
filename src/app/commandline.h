#pragma once

#include "presentation/pngexport.h"

#include <QSize>
#include <QString>
#include <QStringList>

/**
 * What the command line asks for. A project path may come as one quoted argument or as
 * several arguments split at its blanks; a switch x, e or s comes first, as "-x" or "/x".
 */
struct CommandLine
{
    enum class Action { Run, Help, Version, Check, RenderPng, Error };

    Action action = Action::Run;
    QString file;
    bool autoPresent = false;  // switch x: the editor opens the presentation at once
    bool openInEditor = false; // switch e
    bool empty = true;         // no arguments at all: the Shift key is not tested
    QString outputPath;        // --render-png
    QSize size = kDefaultExportSize; // --size
    QString error;

    // Presentation only: a project and no switch that asks for the editor.
    bool presentationOnly() const { return !file.isEmpty() && !autoPresent && !openInEditor; }
};

// arguments: the program's arguments without the program name.
CommandLine ParseCommandLine(const QStringList &arguments);
QString CommandLineUsage(const QString &programName);
