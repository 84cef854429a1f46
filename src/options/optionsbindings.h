#pragma once

#include "project/projectsettings.h"

#include <QList>

class QWidget;
struct OptionsForm;
struct OptionsValues;

/**
 * One control of the options dialog and the setting it shows. The list is declared once
 * (BindOptionsForm): showing the values, reading them back and the tests walk it. The controls
 * with rules of their own are not in it: the number fields (read strictly, with a message),
 * the font list (taken when the user picks, so a face not installed here stays the project's),
 * the background picture (chosen with its buttons) and the own keys (in their dialog).
 */
struct OptionBinding
{
    enum class Control
    {
        CheckBox,     // checked is 1
        RadioButtons, // the position of the checked one; none checked keeps the value
        TextField,
        ListChoice,       // the chosen entry's data; none chosen keeps the value
        ListChoiceOrNone, // the same, but none chosen is -1, as the remote's list told it
        SpinBox,
        ColourSwatch, // shows the colour; the colour dialog sets the value, never the swatch
    };

    SettingField field;
    Control control;
    QList<QWidget *> widgets; // radio buttons in the order of their values; one otherwise

    void show(const OptionsValues &values) const;
    void take(OptionsValues &values) const;
};

QList<OptionBinding> BindOptionsForm(const OptionsForm &form);
