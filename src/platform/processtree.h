#pragma once

#include <QtGlobal>

// True when pid is ancestor itself or a process that ancestor started, directly or through
// others that still run.
bool IsWithinProcessTree(qint64 pid, qint64 ancestor);
// True while pid is stopped (SIGSTOP, a debugger): it answers no key of its own.
bool IsProcessStopped(qint64 pid);
