#pragma once

/** The fixed sizes of a project, each defined once. */
namespace Limits {
constexpr int kSeriesCount = 20;   // series table entries
constexpr int kKeySlotCount = 20;  // own-key slots
constexpr int kMaxListFiles = 50;  // files in one ';'-separated list
constexpr int kMaxLineFields = 10; // tab-separated fields of a project file line
constexpr int kMinRows = 3;        // AantalRijen: series rows + 2
constexpr int kMaxRows = kSeriesCount + 2;
constexpr int kMonitorTableSize = 20;
// Projects opened inside one another; far deeper than any evening, and the walks over them
// hold a few projects per level on the stack.
constexpr int kMaxNesting = 64;
} // namespace Limits
