#pragma once

#include "presentation/screenlayout.h"

class Clock;
class PresentationRenderer;
class QImage;
class QMouseEvent;
class QPoint;
class QSize;
class QTimer;
class QWidget;
class VorlentDataset;

// What the presentation window and the preview share as windows that show a rendered screen:
// their size and clicks in pixels of the frame, and one paint of the whole frame.

QSize ClientPixelSize(const QWidget &window);

// The click areas are in pixels of the frame.
QPoint FramePixelPosition(const QWidget &window, const QMouseEvent &event);

// Dots per inch of the window's screen in device pixels; 96 while it has no screen.
int ScreenDpi(const QWidget &window);

// Renders the project into frame at the window's pixel size and copies it to the window in one
// step, so nothing flickers; returns the layout of what is now on the window. Call from paintEvent.
ScreenLayout PaintScreenFrame(QWidget &window, PresentationRenderer &renderer, QImage &frame,
                              const VorlentDataset &project);

// The clock refresh runs only while the screen shows a token, and wakes once a second, just
// after the second turns, so an idle evening costs the processor next to nothing. Restarting it
// at every paint would starve it while keys repeat, so a running timer is left alone.
void KeepClockForTokens(QTimer &clockTimer, const PresentationRenderer &renderer,
                        const Clock &clock);
// Arms the clock refresh for the next turn of the second.
void ArmClockForNextSecond(QTimer &clockTimer, const Clock &clock);
// A single-shot timer of the window, precise: a coarse one may fire before the second turns.
QTimer *SecondClockTimer(QObject *window);
