#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Given a stored path as the file holds it, the path to store instead.
using StoredPathMap = std::function<QString(const QString &stored)>;

// The bytes of a project file with every stored path replaced by what map gives for it: the
// background picture, each file of a series' list and the project of "@open"; commands and empty
// names are not handed over. BestandEigenLocatie becomes ownPath (added when the file has none).
// Every other line stays as it was, so a copy says what the original said, keys the reader does
// not know and the machine's own values included. background: the background picture the project
// shows though its file names none (a nested project keeps the one of the project that opens
// it); the copy then names it, mapped, since the project opening the copy stores it anew.
QByteArray WithStoredPathsReplaced(const QByteArray &file, const QString &ownPath,
                                   const StoredPathMap &map, const QString &background = {});
