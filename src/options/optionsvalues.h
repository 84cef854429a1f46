#pragma once

#include "project/projectsettings.h"

class VorlentDataset;

/**
 * What the options dialog edits, held apart from the project until it is applied: the settings
 * the settings table marks as edited in the options, under the project's field names; the
 * other settings of the record stay unused. The dialog's controls read into and write from
 * this record; applying copies it into the project in one step, so an unapplied choice never
 * reaches the screens.
 */
struct OptionsValues : ProjectSettings
{
    static OptionsValues fromProject(const VorlentDataset &project);
    void applyTo(VorlentDataset &project) const;

    // The defaults of the dialog's "Default" button, as the settings table gives them.
    void resetToDefaults();

};

// The number of shown series whose start arguments are not empty: what switching the
// advanced options off would empty.
int SeriesWithArguments(const VorlentDataset &project);
