#pragma once

#include "presentation/screenlayout.h"

class PresentationRenderer;
class QMouseEvent;
class QPoint;
class QSize;
class QWidget;
class VorlentDataset;

// What the presentation window and the preview share as windows that show a rendered screen:
// their size and clicks in pixels of the frame, and one paint of the whole frame.

QSize ClientPixelSize(const QWidget &window);

// The click areas are in pixels of the frame.
QPoint FramePixelPosition(const QWidget &window, const QMouseEvent &event);

// Dots per inch of the window's screen in device pixels; 96 while it has no screen.
int ScreenDpi(const QWidget &window);

// Renders the project straight into the window at its pixel size and returns the layout of
// what is now on it. Call from paintEvent: the window's backing store is the one buffer, and it
// reaches the screen whole once the paint is done, so nothing flickers.
ScreenLayout PaintScreenFrame(QWidget &window, PresentationRenderer &renderer,
                              const VorlentDataset &project);
