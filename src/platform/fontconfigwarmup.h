#pragma once

#include <thread>

/**
 * Reads fontconfig's configuration on a thread of its own while the application starts.
 *
 * The first text a window draws makes Qt load fontconfig, which parses its XML configuration:
 * about half of the first paint of the menu. Started before the application object, that work is
 * done by the time the window paints. fontconfig guards its own start, so Qt's later call simply
 * finds it done (or, in a race, finishes it once).
 */
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

private:
    std::thread m_thread;
};
