#pragma once

class VorlentDataset;

/** What makes a row a place the selection can stop at. */
enum class SelectableRow
{
    WithFile,  // the presentation screen: a row that can be started
    WithTitle, // the preview: a row that can be seen
};

// The row that the selection (LastStarted) moves to: the previous (up) or next selectable row,
// among the rows on the screen, round at either end. Unchanged when no row is selectable. From
// no selection (-1), down gives the first selectable row and up the last.
int SelectionAfterMove(const VorlentDataset &project, bool up,
                       SelectableRow selectable = SelectableRow::WithFile);

// The preview's automatic next: the first row with a title after LastStarted, among the first
// ten rows on the screen, without going round; -1 when there is none.
int NextTitledRow(const VorlentDataset &project);
