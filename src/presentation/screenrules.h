#pragma once

/**
 * Where the preview paints the screen differently from the presentation window. The small
 * preview always sizes its fonts for the ordinary resolution, shows a row with a built-in
 * command in the colour of a row that plays, and tries a background picture that failed only
 * again once its path changes (the presentation window tries again at every paint, in case a
 * network drive or a stick came back).
 */
struct ScreenRules
{
    bool fontHiResHonoured = true;
    bool commandRowsDimmed = true;
    bool failedBackgroundRetried = true;

    static constexpr ScreenRules presentation() { return {}; }
    static constexpr ScreenRules preview() { return {false, false, false}; }
};
