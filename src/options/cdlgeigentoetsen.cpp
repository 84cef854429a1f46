/*
 * Lets the user bind a key of their own to each presenter command by pressing it in a separate
 * capture panel. buildLines makes one row per command, and the row's buttons carry the command's
 * slot number, which also indexes KeyCodes and the key edits. startCapture shows the panel and
 * starts a timer; onCaptureTick waits until the panel is hidden and then stores its key. Changes
 * go into KeyCodes first and reach the screen through writeKeyTexts, so the edits never hold a key
 * of their own.
 */
#include "options/cdlgeigentoetsen.h"

#include "options/cwndtoetstester.h"
#include "options/ownkeytext.h"
#include "project/keycommand.h"
#include "project/texts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Roughly the longest delay between the panel closing and the dialog taking its key.
constexpr int kCaptureInterval = 100; // ms

// The lines from top to bottom: "close window" stands under "one level back", its twin; the
// black screen, which Windows-made files never bind, comes last.
constexpr std::array kLineOrder{1, 2, 3, 4, 18, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19};

// The values serve as grid column numbers, so their order is the order on screen.
enum Column
{
    ColLabel,
    ColKey,
    ColCapture,
    ColClear,
    ColBuiltIn
};

QPushButton *iconButton(QWidget *parent, const QString &icon, const QString &name, TextId tooltip)
{
    auto *button = new QPushButton(QIcon(icon), QString(), parent);
    button->setObjectName(name);
    button->setToolTip(Texts::text(tooltip));
    return button;
}

// Doubles the weight but stops at QFont::Black, the heaviest named weight, which a doubled bold
// would pass. The font comes by value, so the dialog's own font keeps its weight.
QFont headerFont(QFont font)
{
    font.setWeight(QFont::Weight(std::min(int(font.weight()) * 2, int(QFont::Black))));
    return font;
}

} // namespace

// The panel is held by reference and must outlive the dialog. The timer is only set up here;
// startCapture starts it.
CDlgEigenToetsen::CDlgEigenToetsen(CWndToetsTester &capture, QWidget *parent)
    : QDialog(parent), m_capture(capture), m_captureTimer(new QTimer(this))
{
    setWindowTitle(tr("Personal keys"));
    m_captureTimer->setObjectName(QStringLiteral("captureTimer"));
    m_captureTimer->setInterval(kCaptureInterval);
    connect(m_captureTimer, &QTimer::timeout, this, &CDlgEigenToetsen::onCaptureTick);
    buildLines();
}

void CDlgEigenToetsen::buildLines()
{
    auto *main = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    main->addLayout(grid);

    const QFont bold = headerFont(font());
    const auto addHead = [&](const QString &text, int column, int span) {
        auto *head = new QLabel(text, this);
        head->setFont(bold);
        grid->addWidget(head, 0, column, 1, span);
    };
    addHead(tr("Action"), ColLabel, 1);
    // Spans columns 1 to 3, so one heading stands over the key text and its two buttons.
    addHead(tr("Personal keys"), ColKey, 3);
    addHead(tr("Default keys"), ColBuiltIn, 1);

    const auto commands = keyCommandTable();
    int row = 1;
    for (const int slot : kLineOrder) {
        // Slots count from 1 and the table from 0: slot 18, on row 5, reads commands[17]. The
        // table needs an entry for every number in kLineOrder.
        const KeyCommandInfo &info = commands[size_t(slot - 1)];
        auto *label = new QLabel(info.label, this);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("keyText%1").arg(slot));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        edit->setAccessibleName(info.label);
        // Stored by slot, not by row, so that writeKeyTexts can pair it with KeyCodes. No line has
        // slot 0, so that pointer stays null and is skipped there.
        m_keyEdits[size_t(slot)] = edit;
        QPushButton *captureButton =
            iconButton(this, QStringLiteral(":/icons/plus.svg"),
                       QStringLiteral("capture%1").arg(slot), TextId::CaptureKeyTip);
        QPushButton *clearButton =
            iconButton(this, QStringLiteral(":/icons/cross.svg"),
                       QStringLiteral("clear%1").arg(slot), TextId::ClearKeyTip);
        connect(captureButton, &QPushButton::clicked, this, [this, slot] { startCapture(slot); });
        connect(clearButton, &QPushButton::clicked, this, [this, slot] { clearKey(slot); });
        grid->addWidget(label, row, ColLabel);
        grid->addWidget(edit, row, ColKey);
        grid->addWidget(captureButton, row, ColCapture);
        grid->addWidget(clearButton, row, ColClear);
        grid->addWidget(new QLabel(info.fixedKeys, this), row, ColBuiltIn);
        ++row;
    }

    // Every button stays auto-default, as Qt makes it in a dialog: Enter on a focused button
    // presses that button, Enter anywhere else OK.
    auto *buttons = new QDialogButtonBox(this);
    // ResetRole leads to neither accepted nor rejected, so the dialog stays open after clearing
    // and the user can still cancel.
    auto *clearAll = buttons->addButton(tr("Clear own keys"), QDialogButtonBox::ResetRole);
    clearAll->setObjectName(QStringLiteral("clearAll"));
    clearAll->setToolTip(Texts::text(TextId::ClearAllKeysTip));
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(clearAll, &QPushButton::clicked, this, &CDlgEigenToetsen::clearAllKeys);
    // OK and Cancel differ only in the dialog's result. KeyCodes keeps the edits either way, so
    // the caller has to look at the result before using them.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    main->addWidget(buttons);
}

// The texts are written at each show, not in the constructor, because the caller fills KeyCodes
// after construction.
void CDlgEigenToetsen::showEvent(QShowEvent *event)
{
    writeKeyTexts();
    QDialog::showEvent(event);
}

void CDlgEigenToetsen::writeKeyTexts()
{
    for (size_t slot = 0; slot < KeyCodes.size(); ++slot) {
        if (m_keyEdits[slot])
            m_keyEdits[slot]->setText(OwnKeyText(KeyCodes[slot]));
    }
}

// command must be a valid index of KeyCodes, as onCaptureTick writes to that slot. The key is not
// known yet when this returns.
void CDlgEigenToetsen::startCapture(int command)
{
    m_captureCommand = command;
    // The panel covers the whole dialog, its frame and title bar included.
    m_capture.CaptureKey(frameGeometry());
    // The panel must be visible before the first tick, since a tick that finds it hidden takes the
    // capture as over.
    m_captureTimer->start();
}

void CDlgEigenToetsen::onCaptureTick()
{
    if (m_capture.isVisible())
        return;
    // Stopped on a key and on a cancel alike; otherwise each later tick would activate the dialog
    // again.
    m_captureTimer->stop();
    activateWindow(); // the keyboard back to the dialog, as the panel took it
    // After a cancel the command keeps the key it had.
    if (m_capture.CapturedKey == 0)
        return;
    KeyCodes[size_t(m_captureCommand)] = int(m_capture.CapturedKey);
    writeKeyTexts();
    m_captureCommand = 0;
}

void CDlgEigenToetsen::clearKey(int command)
{
    KeyCodes[size_t(command)] = 0;
    writeKeyTexts();
}

// Slot 0 is zeroed too, though no line shows it.
void CDlgEigenToetsen::clearAllKeys()
{
    KeyCodes.fill(0);
    writeKeyTexts();
}
