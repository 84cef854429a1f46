#pragma once

#include <QDate>
#include <QString>

class VorlentDataset;

// The left status text after its tokens: the capture mark " (*)" or " (**)" and the row-mode
// mark " (>)" or " (>>)" are appended while those modes are on; the capture mark becomes
// " (*!)" or " (**!)" while the last capture gave no file.
QString LeftStatusText(const QString &expanded, const VorlentDataset &project);

// The date of the middle status text, as 05-03-2024.
QString PresentationDateText(const QDate &date);
