#pragma once

/**
 * The presenter's black screen: the projector turns black over whatever it shows (the menu,
 * the pictures, a show of another program where the desktop allows it) until the presenter's
 * next key there.
 */
class ScreenBlanker
{
public:
    virtual ~ScreenBlanker() = default;
    // monitorId is the project's MonitorID.
    virtual void toggleBlack(int monitorId) = 0;
    virtual bool isBlack() const = 0;
};
