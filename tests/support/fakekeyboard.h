#pragma once

#include "platform/keyboardstate.h"

/** A keyboard whose left Shift key is held exactly when the test says so. */
class FakeKeyboard : public KeyboardState
{
public:
    bool leftShiftHeld() const override { return shift; }

    bool shift = false;
};
