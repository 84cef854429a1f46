#pragma once

#include "platform/keyboardstate.h"

/** A keyboard whose left Shift key is held exactly when the test says so; counts the asking. */
class FakeKeyboard : public KeyboardState
{
public:
    bool leftShiftHeld() const override
    {
        ++asked;
        return shift;
    }

    bool shift = false;
    mutable int asked = 0;
};
