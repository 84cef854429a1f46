#pragma once

/** The audio series in progress: its list of files and where in the list it is. */
struct AudioPlayState
{
    int listLength = 0;
    int listPosition = 0;
    int series = -1;     // the series that plays audio, -1 when none
    float volume = 1.0f; // the series' own volume, kept for every file of its list

    void clear()
    {
        listLength = 0;
        listPosition = 0;
        series = -1;
        volume = 1.0f;
    }
};
