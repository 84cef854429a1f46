#pragma once

#include <QtGlobal>

// A wall-clock limit of a test, stretched by VORLENT_TEST_TIME_FACTOR for builds that run several
// times slower than a release build (the sanitizer run sets it). What the limit guards, a hang or
// a blocking read, still fails at any factor.
inline int WallClockLimitMs(int milliseconds)
{
    bool given = false;
    const int factor = qEnvironmentVariableIntValue("VORLENT_TEST_TIME_FACTOR", &given);
    return given && factor > 1 ? milliseconds * factor : milliseconds;
}
