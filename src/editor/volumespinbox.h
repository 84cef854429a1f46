#pragma once

#include <QSpinBox>

/**
 * A series volume in dB with its arrows. The number is read-only; each arrow click or arrow
 * key moves it one step within the limits of SteppedVolume, so a value from a file outside
 * those limits is shown as it is until an arrow moves it. Its range, and so its width, is that
 * of the arrows' limits.
 */
class VolumeSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit VolumeSpinBox(QWidget *parent = nullptr);

    // The project's base volume (VolumeStandaardWaarde), which sets the upper limit.
    void setBaseVolume(int baseVolumeDb) { m_baseVolumeDb = baseVolumeDb; }
    // Shows volumeDb, widening the range for a value from a file beyond the arrows' limits.
    void showVolume(int volumeDb);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_baseVolumeDb = 0;
};
