#pragma once

class CPicture;
class QSize;

// Whether the loaded picture is blown up on a screen of screenPixels: a side shorter than
// nine tenths of the screen's. Pixels against pixels: the resolution a picture states (a photo
// tagged 300 ppi) says nothing of how sharp it is on a screen. False when nothing is loaded.
bool IsBlownUpOnScreen(const CPicture &picture, const QSize &screenPixels);
