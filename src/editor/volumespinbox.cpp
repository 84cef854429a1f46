/*
 * Shows a series volume that the user changes by the arrows alone: the line edit is read-only and
 * stepBy leaves the limits to SteppedVolume, one step at a time. The spin box's own range serves
 * for display.
 */
#include "editor/volumespinbox.h"

#include "editor/seriestable.h"
#include "project/projectsettings.h"

#include <QLineEdit>

VolumeSpinBox::VolumeSpinBox(QWidget *parent) : QSpinBox(parent)
{
    // A series may take back the lowest base volume, and no more.
    setRange(kLowestSeriesVolumeDb, -RangeOf(&ProjectSettings::VolumeStandaardWaarde).minimum);
    setAlignment(Qt::AlignRight);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->setReadOnly(true);
    setKeyboardTracking(false);
}

void VolumeSpinBox::showVolume(int volumeDb)
{
    // QSpinBox clamps what setValue gets, so without the wider range a stored -75 would show as
    // -60.
    if (volumeDb < minimum() || volumeDb > maximum())
        setRange(qMin(minimum(), volumeDb), qMax(maximum(), volumeDb));
    if (value() != volumeDb)
        setValue(volumeDb);
}

void VolumeSpinBox::stepBy(int steps)
{
    int value = this->value();
    const int direction = steps > 0 ? 1 : -1;
    for (int i = 0; i < qAbs(steps); ++i)
        value = SteppedVolume(value, direction, m_baseVolumeDb);
    setValue(value);
}

QAbstractSpinBox::StepEnabled VolumeSpinBox::stepEnabled() const
{
    // Both arrows stay on at the ends of the range, since SteppedVolume decides where a step
    // stops.
    return StepUpEnabled | StepDownEnabled;
}
