#include "media/keyboardhint.h"

#include "media/monitorplacement.h"

#include <QGuiApplication>

KeyboardHint::KeyboardHint()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Vorlent – keyboard"));
    setText(tr("click on the presentation screen"));
    setAlignment(Qt::AlignCenter);
    setMargin(24);
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    setFont(large);
    // A window of one fixed size floats above a tiling desktop's windows instead of taking
    // half of the editor's room.
    setFixedSize(sizeHint());
}

void KeyboardHint::showAwayFrom(const QScreen *presentation)
{
    if (QScreen *laptop =
            ScreenAwayFromPresentation(presentation, QGuiApplication::primaryScreen()))
        CentreOnScreen(*this, *laptop);
    show();
    raise();
}
