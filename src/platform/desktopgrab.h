#pragma once

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QRect>

// Why no picture of the screen came.
enum class GrabFailure
{
    NoPicture,      // the display gave none
    Black,          // every pixel black: what a display gives that keeps its picture to itself
    NoPortal,       // no desktop portal with screenshots answers on the session bus
    Cancelled,      // the portal answered that the screenshot was cancelled
    Refused,        // the portal ended the screenshot otherwise, or refused the call
    NoAnswer,       // the portal did not answer in time
    Unreadable,     // the portal's answer named no picture that could be read
    OutsidePicture, // the part asked for lies outside the portal's picture of the desktop
};
Q_DECLARE_METATYPE(GrabFailure)

/**
 * Pictures of a part of the desktop, asked for now and answered later: a desktop portal takes
 * its time, and the presentation must not stand still for it. Each grab is answered once, by
 * grabbed or failed with the number grab returned, and never before grab has returned.
 */
class DesktopGrab : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // area: in the desktop's logical coordinates, as QScreen::geometry() gives them.
    virtual int grab(const QRect &area) = 0;

Q_SIGNALS:
    void grabbed(int request, const QImage &picture);
    void failed(int request, GrabFailure failure);
};
