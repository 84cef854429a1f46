#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

class SwayIpc;

// The container sway keeps for a window of process pid with this title on this output. Where
// more than one matches (the menu and the viewer are both named after the program), the one
// mapped last: sway numbers its containers in the order they appear, and a window that was
// hidden and shown again gets a new one.
std::optional<qint64> FindOwnWindow(const QJsonObject &tree, qint64 pid, const QString &title,
                                    const QString &output);

// Gives our own window the keyboard through sway's IPC, which sway grants where it passes over
// an activation request (its default "focus_on_window_activation urgent"). True when sway
// focused it.
bool FocusOwnWindow(const SwayIpc &ipc, qint64 pid, const QString &title, const QString &output);

// Gives the keyboard to the monitor named output (QScreen::name()), so that the next window
// we open appears there. True when sway did so.
bool FocusOutput(const SwayIpc &ipc, const QString &output);
