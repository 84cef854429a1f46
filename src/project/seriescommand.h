#pragma once

#include <QString>

/** The four commands a series can name instead of a file. */
enum class SeriesCommand
{
    None, // an ordinary file (or nothing)
    Back,
    Exit,
    Gong,
    Open
};

// Only the exact spellings "@back", "@exit", "@gong" and "@open" are commands; "@Gong" and
// the like are ordinary file names.
SeriesCommand CommandOf(const QString &file);
