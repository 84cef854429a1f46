#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <optional>

// bwrap as found on the PATH; empty when it is not installed.
QString BubblewrapOnPath();

// A length beyond a day is no film of an evening but a damaged or made-up header.
constexpr qint64 kMaxMediaLengthMs = 24LL * 60 * 60 * 1000;
// How long one file may take before its reader is killed and the file has no length.
constexpr int kMediaLengthTimeoutMs = 5000;

// The playing time of a film or a sound, read by the helper vorlent-medialength in a process
// of its own (in bubblewrap's sandbox when bwrap is installed), since a file from someone else
// can make a media reader grow without end or wait for good; none for anything that is not a
// timed medium, for a helper that fails, hangs or is killed, and for a length beyond a day.
// It blocks for up to kMediaLengthTimeoutMs: call it off the user-interface thread. stop, when
// given and set, kills the helper at once. sandbox: bubblewrap's program; none runs the helper
// with its own limits only.
std::optional<qint64> ReadMediaLengthMs(const QString &path, const QString &helperPath,
                                        const std::atomic<bool> *stop = nullptr,
                                        const QString &sandbox = BubblewrapOnPath());
// The same with the helper installed with the program.
std::optional<qint64> ReadMediaLengthMs(const QString &path);

// The first runnable one of <executableFolder>/vorlent-medialength and
// <prefix>/libexec/vorlent/vorlent-medialength; empty when neither is. The program's own
// folder when none is given.
QString MediaLengthHelperPath(const QString &executableFolder = QString());

// What the helper printed: the milliseconds as decimal digits and a line end; none for
// anything else and for lengths beyond kMaxMediaLengthMs.
std::optional<qint64> ParseMediaLengthOutput(QByteArrayView output);
