/*
 * Counts the semicolon-separated names in a picture row, 2 for "a.jpg;b.jpg", but only while the
 * internal viewer is off.
 */
#include "evening/picturelist.h"

#include "playback/filekinds.h"
#include "project/limits.h"
#include "project/textlist.h"
#include "project/vorlentdataset.h"

bool ShowsOnlyFirstPicture(const VorlentDataset &project, const SeriesEntry &entry)
{
    return !project.InternAfbeeldingen && IsPictureFile(entry.file) &&
           SplitList(entry.file, u';', Limits::kMaxListFiles).size() > 1;
}
