#include "editor/volumespinbox.h"

#include "editor/seriestable.h"

#include <QLineEdit>

#include <limits>

VolumeSpinBox::VolumeSpinBox(QWidget *parent) : QSpinBox(parent)
{
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setAlignment(Qt::AlignRight);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->setReadOnly(true);
    setKeyboardTracking(false);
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
    return StepUpEnabled | StepDownEnabled;
}
