#pragma once

#include <QLabel>

class QScreen;

/**
 * A small note on the laptop's side that the presentation has not got the keyboard, for a
 * desktop that will not give it and offers no other way: the presenter's keys and remote
 * would otherwise speak to nothing without a word. It never takes the keyboard itself.
 */
class KeyboardHint : public QLabel
{
    Q_OBJECT

public:
    KeyboardHint();

    // Shown on a monitor other than the presentation's, where the presenter looks.
    void showAwayFrom(const QScreen *presentation);
};
