#pragma once

#include "project/pixelrect.h"

#include <span>

struct AppPaths;
class VorlentDataset;

// A project as the program starts with one: the start values, the program's own volume helper
// and gong, and the monitors as they are now. It has no file yet.
VorlentDataset NewProject(const AppPaths &paths, std::span<const PixelRect> monitorRects);
