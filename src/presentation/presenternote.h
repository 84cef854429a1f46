#pragma once

#include <QWidget>

class QLabel;
class QScreen;
class QTimer;

/**
 * A small note for the presenter during the evening: what went wrong (a missing file, a show
 * that could not start) in a corner of the laptop's monitor, without taking the keyboard from
 * the presentation, so the remote keeps working. It goes by itself after a while; a new note
 * joins the last ones.
 */
class PresenterNote : public QWidget
{
public:
    PresenterNote();

    // screen is where the presenter looks: a monitor other than the audience's where there is
    // one.
    void showNote(const QString &text, QScreen *screen);
    QString text() const;

private:
    void onShownLongEnough();

    QLabel *m_text;
    QTimer *m_hideTimer;
    QStringList m_lines;
};
