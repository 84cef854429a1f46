#pragma once

#include "playback/plannedlength.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

struct AppState;
class Clock;
class MediaLengthCache;
class QLabel;
class QTimer;
class RunningOrder;

// The line under the rows: the planned total of the project and, while the evening runs, when
// it will end at the pace so far.
QString EveningTimingText(const PlannedTotal &planned, const std::optional<QDateTime> &end);

/**
 * Keeps the editor's line of planned time up to date: the lengths of films and sounds are read
 * off the user-interface thread (its own cache), and the line is written anew when they are
 * known, when the project or the running order changes, and every half minute of an evening.
 */
class EveningTiming : public QObject
{
    Q_OBJECT

public:
    EveningTiming(const AppState &state, const RunningOrder &order, const Clock &clock,
                  QLabel *label, QObject *parent);

    void refresh();

private slots:
    void onForecastTick();

private:
    LengthLookup lookup() const;

    const AppState &m_state;
    const RunningOrder &m_order;
    const Clock &m_clock;
    QLabel *m_label;
    MediaLengthCache *m_lengths;
    QTimer *m_forecastTimer;
};
