#pragma once

class VorlentDataset;

// The row that the selection (LastStarted) moves to: the previous (up) or next row with a file,
// among the rows on the screen, round at either end. Unchanged when no row has a file. From no
// selection (-1), down gives the first row with a file and up the last.
int SelectionAfterMove(const VorlentDataset &project, bool up);
