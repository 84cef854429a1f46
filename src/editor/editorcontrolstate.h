#pragma once

#include "project/limits.h"

#include <QString>

#include <array>

class VorlentDataset;

/** Where the editor stands, beside the project, when its controls are recomputed. */
struct EditorSituation
{
    bool presentationVisible = false;
    bool previewVisible = false;
    bool openedFromPresentation = false;
    bool historyEmpty = true;
    int currentRow = 0;    // the series of the single-row editor
    int selectedLine = -1; // the first selected line of the list, -1 for none
};

/** Visibility and enabling of one row of series controls (a grid row or the single row). */
struct SeriesRowState
{
    bool visible = false;
    bool optionsVisible = false;
    bool volumeVisible = false;
    bool titleEnabled = true;
    bool fileEnabled = true;
    bool optionsEnabled = true;
    bool chooseEnabled = true;
    bool testEnabled = false;
    bool stopEnabled = false;
    bool clearEnabled = false;
    bool fileEditable = false;
};

constexpr int kGridRows = Limits::kGridSeries;

/**
 * What RefreshControls makes of the project: which controls are visible, enabled and
 * editable. While a series started with the presentation on screen runs, the form is locked:
 * nothing can be edited, but the running series can be stopped.
 */
struct EditorControlState
{
    bool locked = false;
    bool listForm = false;

    bool optionsHeadVisible = false;
    bool volumeHeadVisible = false;
    std::array<SeriesRowState, kGridRows> grid{};
    std::array<bool, kGridRows> rowLabelVisible{};
    QString firstRowLabel;  // "Serie &1", or "Serie %d" of the single row in the list form
    QString secondRowLabel; // "Serie &2", or "Lijst" beside the list

    SeriesRowState single;
    bool listEnabled = false;
    bool plusEnabled = false;
    bool upEnabled = false;
    bool downEnabled = false;
    bool deleteEnabled = false;

    bool projectControlsEnabled = true; // title, portable, options, erase all, show path, ...
    bool presentationControlsVisible = true;
    bool showEnabled = true;
    bool hideEnabled = false;
    bool previewEnabled = true;
    bool warningVisible = false;
    bool backVisible = false;
};

bool EditorLocked(const VorlentDataset &project, bool presentationVisible);
EditorControlState ComputeEditorControlState(const VorlentDataset &project,
                                             const EditorSituation &situation);
