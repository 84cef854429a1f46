#pragma once

class VorlentDataset;

// The presenter's mode switches, the same on the presentation screen and in the preview.

// Row mode on (skipping rows without a file when asked) or off again.
void SwitchRowMode(VorlentDataset &project, bool skipping);
// Screen captures of the running series on or off.
void SwitchCaptureMode(VorlentDataset &project);
