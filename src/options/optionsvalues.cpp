/*
 * Moves settings between the project and the dialog's record; both directions use the same
 * InOptions selection, so what is read is also what is written back.
 */
#include "options/optionsvalues.h"

#include "project/vorlentdataset.h"

OptionsValues OptionsValues::fromProject(const VorlentDataset &project)
{
    OptionsValues values;
    CopySettings(project, values, SettingUse::InOptions);
    return values;
}

void OptionsValues::applyTo(VorlentDataset &project) const
{
    CopySettings(*this, project, SettingUse::InOptions);
}

void OptionsValues::resetToDefaults()
{
    ApplySettingDefaults(*this, SettingDefaults::OptionsStandard);
}

int SeriesWithArguments(const VorlentDataset &project)
{
    // The bound keeps the index below kSeriesCount, and a negative count gives 0.
    const int shown = qBound(0, project.shownSeriesCount(), Limits::kSeriesCount);
    int count = 0;
    for (int i = 0; i < shown; ++i) {
        if (!project.series[size_t(i)].arguments.isEmpty())
            ++count;
    }
    return count;
}
