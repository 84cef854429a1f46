#pragma once

#include <QString>

class QMenu;

/** What the folder button of a series row offers: files to choose, or a command. */
enum class SeriesFileChoice
{
    Files,         // one file or several, from the file dialog
    PictureFolder, // every picture of a folder, in name order
    Gong,          // "@gong"
    Back,          // "@back": one level back
    Exit,          // "@exit": the end of the evening
    OpenProject,   // "@open" with the chosen project as its arguments
};

// The menu of a row's folder button, in this order, each action's data its choice. Opening a
// project is a start option of the advanced options: the series start ignores "@open" without
// them, so the entry is offered but disabled then.
void FillSeriesFileMenu(QMenu &menu, bool advancedOptions);

// The command a choice puts in the row; empty for the choices of files.
QString CommandOfChoice(SeriesFileChoice choice);
