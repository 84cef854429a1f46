#pragma once

#include "project/fillmode.h"

#include <QString>
#include <QStringList>

/** What a step through the pictures asks of the viewer. */
enum class ViewerStep
{
    Stay,  // nothing changes
    Show,  // the picture at the new place goes on screen
    Close, // the viewing ends
};

/**
 * The pictures of one viewing and the place in them: which picture is on screen, where a step
 * forward or back leads, and how the pictures fill the screen. The viewer window only follows
 * what this says, so the rules are tested without a window.
 */
class PictureSequence
{
public:
    // Starts at the first name; names past the list limit are dropped. False, and nothing to
    // show, when there are no names at all.
    bool start(const QStringList &paths, const QString &arguments);

    ViewerStep next();
    ViewerStep previous();
    // What next() and previous() would answer, without moving.
    ViewerStep nextStep() const;
    ViewerStep previousStep() const;

    int index() const { return m_index; }
    int count() const { return int(m_paths.size()); }
    // Empty for an empty name, which shows as a picture that cannot be shown.
    QString currentPath() const;
    FillMode fillMode() const { return m_fillMode; }

    // The pictures worth having ready, most wanted first: the one on screen, then those that
    // one step forward, one step back and two steps forward reach. Each name once.
    QStringList lookAhead() const;

private:
    ViewerStep stepOnto(int index) const;
    bool reachable(int index) const;

    QStringList m_paths;
    int m_index = 0;
    FillMode m_fillMode = FillMode::FillNormal;
};

// The fill mode chosen by the first letter of a series' start arguments: z zooms, s
// stretches, anything else (or nothing) letterboxes.
FillMode ViewerFillMode(const QString &arguments);
