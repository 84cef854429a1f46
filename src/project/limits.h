#pragma once

/** The fixed sizes of a project, each defined once. */
namespace Limits {
constexpr int kSeriesCount = 20;   // series table entries
constexpr int kKeySlotCount = 20;  // own-key slots
constexpr int kMaxListFiles = 50;  // files in one ';'-separated list
constexpr int kMaxLineFields = 10; // tab-separated fields of a project file line
// AantalRijen counts the menu's title and status rows with its series rows.
constexpr int kNonSeriesRows = 2;
constexpr int RowsForSeries(int seriesCount) { return seriesCount + kNonSeriesRows; }
constexpr int SeriesForRows(int rows) { return rows - kNonSeriesRows; }
constexpr int kMinRows = RowsForSeries(1);
constexpr int kMaxRows = RowsForSeries(kSeriesCount);
// The editor's grid form has a line for each of ten series, and a project shown in it keeps at
// least their rows.
constexpr int kGridSeries = 10;
constexpr int kGridFormRows = RowsForSeries(kGridSeries);
constexpr int kMonitorTableSize = 20;
// Projects opened inside one another; far deeper than any evening, and the walks over them
// hold a few projects per level on the stack.
constexpr int kMaxNesting = 64;
} // namespace Limits
