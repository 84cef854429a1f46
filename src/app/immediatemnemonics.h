#pragma once

#include <QObject>

/**
 * Makes a button's Alt mnemonic click it at once. Qt shows the press for a tenth of a second
 * and clicks only then, so Alt+letter followed quickly by Enter closed a dialog before the
 * choice was made, and the choice was lost. An Alt+letter that belongs to no control types
 * nothing into a field. Installed on the application, it covers every window of the run.
 */
class ImmediateMnemonics : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
