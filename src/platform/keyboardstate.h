#pragma once

/** Which modifier keys are held down at this moment. */
class KeyboardState
{
public:
    virtual ~KeyboardState() = default;
    // The left Shift key; where the system cannot tell left from right, either Shift key.
    virtual bool leftShiftHeld() const = 0;
};

class SystemKeyboardState final : public KeyboardState
{
public:
    bool leftShiftHeld() const override;
};
