#pragma once

#include "editor/editoricons.h"

#include <QDate>

// Easter Sunday of a year of the Gregorian calendar (1583 and later), by the computus with
// golden number, century corrections and epact; an invalid date for earlier years.
QDate easterSunday(int year);

// The gong button's picture for a day: a bell with a red bow on 25 December, two bells with a
// green bow on 26 December, a painted egg on Easter Sunday and Easter Monday, else the bell.
EditorIcon gongIconFor(const QDate &day);
