/*
 * Composes one line of text from the planned total of the current project and, while an evening is
 * open, its expected end, and puts it in a label it is given. Changes of the running order, newly
 * read lengths and the forecast timer all lead to the same refresh. The constructor writes nothing
 * and no signal tells of edits to the project, so the owner calls refresh at the start and after
 * each edit.
 */
#include "editor/eveningtiming.h"

#include "playback/appstate.h"
#include "playback/durationtext.h"
#include "playback/eveningforecast.h"
#include "playback/medialengthcache.h"
#include "playback/runningorder.h"
#include "project/clock.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int kForecastIntervalMs = 30'000;

QString tr(const char *text)
{
    return QCoreApplication::translate("EveningTiming", text);
}

} // namespace

QString EveningTimingText(const PlannedTotal &planned, const std::optional<QDateTime> &end)
{
    // Lengths still being read leave out the expected end too, even when one was passed in.
    if (planned.pending)
        return tr("Planned: reading the lengths of the films and sounds…");
    QString text = planned.untimedRows == 0
                       ? tr("Planned: %1").arg(LengthText(planned.ms))
                       : tr("Planned: %1 and %2 rows without a time")
                             .arg(LengthText(planned.ms))
                             .arg(planned.untimedRows);
    if (end)
        text += tr("; at this pace the evening ends at %1").arg(end->toString(u"HH:mm"));
    return text;
}

EveningTiming::EveningTiming(const AppState &state, const RunningOrder &order, const Clock &clock,
                             QLabel *label, QObject *parent)
    : QObject(parent), m_state(state), m_order(order), m_clock(clock), m_label(label),
      m_lengths(new MediaLengthCache(this)), m_forecastTimer(new QTimer(this))
{
    m_forecastTimer->setObjectName(QStringLiteral("forecastTimer"));
    m_forecastTimer->setInterval(kForecastIntervalMs);
    connect(m_forecastTimer, &QTimer::timeout, this, &EveningTiming::onForecastTick);
    connect(m_lengths, &MediaLengthCache::lengthsRead, this, &EveningTiming::refresh);
    connect(&order, &RunningOrder::changed, this, &EveningTiming::refresh);
}

LengthLookup EveningTiming::lookup() const
{
    // Captures the cache, not this object; the cache is this object's child, so a lookup must not
    // outlive it.
    return [cache = m_lengths](const QString &path, bool *pending) {
        return cache->length(path, pending);
    };
}

void EveningTiming::refresh()
{
    const LengthLookup lengths = lookup();
    const PlannedTotal planned = PlanProject(m_state.current, lengths);
    std::optional<QDateTime> end;
    if (m_order.eveningOpen()) {
        end = ExpectedEveningEnd(m_order.evening(), m_order.runningEntry(), m_state.current,
                                 lengths, m_clock.now());
        // Starting a running QTimer begins its interval again, so frequent refreshes would keep
        // putting off the tick.
        if (!m_forecastTimer->isActive())
            m_forecastTimer->start();
    } else {
        m_forecastTimer->stop();
    }
    m_label->setText(EveningTimingText(planned, end));
}

void EveningTiming::onForecastTick()
{
    refresh();
}
