/*
 * Builds a project in memory, setting the paths from AppPaths before ResetDefaults runs with the
 * monitor rectangles.
 */
#include "playback/newproject.h"

#include "platform/apppaths.h"
#include "project/vorlentdataset.h"

VorlentDataset NewProject(const AppPaths &paths, std::span<const PixelRect> monitorRects)
{
    VorlentDataset project;
    project.VolumeHelperPath = paths.volumeHelperPath;
    project.VolumeHelperFound = paths.volumeHelperFound ? 1 : 0;
    project.GongWavPath = paths.gongWavPath;
    project.ResetDefaults(monitorRects);
    return project;
}
