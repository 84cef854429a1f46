/*
 * Turns an icon value into the path of an SVG in the Qt resources, and that path into a QIcon. The
 * file names stand in one switch, which serves both functions.
 */
#include "editor/editoricons.h"

QString editorIconPath(EditorIcon icon)
{
    // The switch has no default, so a compiler can warn when a new enumerator lacks its case; the
    // empty start value covers a number outside the enum.
    const char *name = "";
    switch (icon) {
    case EditorIcon::OpenFolder:
        name = "open-folder";
        break;
    case EditorIcon::Play:
        name = "play";
        break;
    case EditorIcon::Stop:
        name = "stop";
        break;
    case EditorIcon::Clear:
        name = "cross";
        break;
    case EditorIcon::Add:
        name = "plus";
        break;
    case EditorIcon::MoveUp:
        name = "arrow-up";
        break;
    case EditorIcon::MoveDown:
        name = "arrow-down";
        break;
    case EditorIcon::Back:
        name = "back";
        break;
    case EditorIcon::Application:
        name = "vorlent";
        break;
    case EditorIcon::Bell:
        name = "bell";
        break;
    case EditorIcon::BellRedBow:
        name = "bell-red-bow";
        break;
    case EditorIcon::BellsGreenBow:
        name = "bells-green-bow";
        break;
    case EditorIcon::EasterEgg:
        name = "easter-egg";
        break;
    }
    // MoveUp, for example, gives :/icons/arrow-up.svg.
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
}

QIcon editorIcon(EditorIcon icon)
{
    // The SVG icon engine draws the picture anew for every size asked, so the buttons stay
    // sharp at any scaling.
    return QIcon(editorIconPath(icon));
}
