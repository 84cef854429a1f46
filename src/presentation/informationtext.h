#pragma once

#include <QString>

// The text of the information box behind the left status text: what the program is, its
// version, where it runs from and the project on the screen.
QString InformationText(const QString &projectPath);
