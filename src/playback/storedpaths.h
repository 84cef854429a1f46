#pragma once

#include <QString>

class VorlentDataset;

/**
 * The form in which the project keeps a path. A file in the project's folder or below is kept
 * relative to the project, with '/', so the evening still finds it after the folder moved to
 * another disk or another machine, Windows included; a file elsewhere is kept whole.
 */

// True when path lies in folder or below it (both absolute, '/').
bool LiesInFolder(const QString &path, const QString &folder);

// localPath: a file chosen here. projectPath: where the project is saved; empty for a project
// without a file, whose paths stay whole until it gets one. keepRelative: the path it replaces
// was relative, so this one is too, even outside the project's folder ("../music/a.mp3").
QString StoredFormOf(const QString &localPath, const QString &projectPath, bool keepRelative);

// A stored path that is kept relative to the project: neither whole nor Windows-rooted, nor
// one of the commands.
bool IsProjectRelative(const QString &stored);

// Before the project is written to targetPath: every stored path (the files of the series, the
// project of "@open", the background picture) that is found now but would not be found from
// there, or that the project found only in its old folder, is stored anew in the form of
// StoredFormOf. With preferRelative (saving in a new place) whole paths into the target's
// folder become relative too. Paths that are missing now, and commands, stay as they are.
void RehomeStoredPaths(VorlentDataset &project, const QString &targetPath, bool preferRelative);
