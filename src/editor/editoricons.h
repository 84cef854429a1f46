#pragma once

#include <QIcon>

/** The pictures of the editor's buttons, drawn as SVG and compiled into the program. */
enum class EditorIcon
{
    OpenFolder,    // Kies, Open
    Play,          // Test
    Stop,          // Stop
    Clear,         // Wis: a red cross
    Add,           // Plus
    MoveUp,        // Omhoog
    MoveDown,      // Omlaag
    Back,          // Back: a triangle to the left against a bar
    Application,   // the window and the desktop entry
    Bell,          // Gong on an ordinary day
    BellRedBow,    // Gong on 25 December
    BellsGreenBow, // Gong on 26 December
    EasterEgg,     // Gong on Easter Sunday and Easter Monday
};

// The resource path of the icon's SVG, for code that renders it itself.
QString editorIconPath(EditorIcon icon);
QIcon editorIcon(EditorIcon icon);
