#pragma once

#include "project/limits.h"

#include <QDialog>
#include <QString>

#include <array>

class CWndToetsTester;
class QLineEdit;
class QPushButton;
class QTimer;

/**
 * The own-keys dialog: one line per presenter command with its own key, a button that
 * captures a new key by having it pressed (in the key capture panel), one that clears it, and
 * the command's built-in keys. It works on KeyCodes only; the caller copies them in before
 * exec() and takes them back unless the dialog is rejected. Slots 0 and 19 have no line and
 * are kept, except by "clear all".
 */
class CDlgEigenToetsen : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgEigenToetsen(CWndToetsTester &capture, QWidget *parent = nullptr);

    std::array<int, Limits::kKeySlotCount> KeyCodes{};

    // The command whose key is being captured; 0 when none.
    int captureCommand() const { return m_captureCommand; }
    void startCapture(int command);
    void clearKey(int command);
    void clearAllKeys();

    // Timer 100: polls the capture panel until it is hidden, then takes its key.
    void onCaptureTick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLines();
    void writeKeyTexts();

    CWndToetsTester &m_capture;
    QTimer *m_captureTimer; // timer 100
    int m_captureCommand = 0;
    std::array<QLineEdit *, Limits::kKeySlotCount> m_keyEdits{};
};
