#pragma once

/**
 * The choices some settings hold, by the numbers a project file stores for them, so that code
 * compares with a name and the settings table's range follows from the choices.
 */
enum class MouseStart // Muis
{
    SingleClick = 0,
    DoubleClick = 1,
};
constexpr int kMouseStartCount = 2;

enum class CaptureKind // CaptureSoort
{
    OneImage = 0, // one picture, CaptureDelay seconds after the start
    Doubling = 1, // pictures at 1, 3, 7, 15 … seconds; any other stored number counts as this
};
constexpr int kCaptureKindCount = 2;

enum class StoredAlignment // Uitlijning, Titel_Uitlijning
{
    Left = 0,
    Centre = 1, // also what a number out of range gives
    Right = 2,
};
constexpr int kStoredAlignmentCount = 3;

template <typename Choice> constexpr bool IsChoice(int stored, Choice choice)
{
    return stored == int(choice);
}
