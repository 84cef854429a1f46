#include "app/runningorderreport.h"
#include "fuzzcheck.h"
#include "playback/heldevening.h"
#include "playback/runningorderfile.h"
#include "project/limits.h"

#include <QBuffer>
#include <QByteArray>
#include <QLocale>

#include <cstddef>
#include <cstdint>

// Any running-order record, as it may come back from a disk that failed or from another
// machine: every number read lies in its range, and the report of every evening is made and
// printed, with a claimed length of every size, without overflow.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const QList<RunningOrderEvening> kept = ReadRunningOrder(device);
    for (const RunningOrderEvening &evening : kept) {
        for (const RunningOrderEntry &entry : evening.entries) {
            FUZZ_CHECK(entry.row >= -1 && entry.row < Limits::kSeriesCount);
            FUZZ_CHECK(!entry.realMs ||
                       (*entry.realMs >= 0 && *entry.realMs <= kLongestRecordedShowMs));
            FUZZ_CHECK(!(entry.realMs && entry.lengthLost));
        }
    }
    // A film's length is the file's own claim: taken from the record's bytes here.
    const LengthLookup claimed = [&bytes](const QString &path, bool *) -> std::optional<qint64> {
        if (path.isEmpty())
            return std::nullopt;
        quint64 hash = 0;
        for (const QChar c : path)
            hash = hash * 31 + c.unicode();
        const qint64 ms = qint64(hash >> (hash % 63 + 1));
        return PlausibleLength(bytes.size() % 2 ? ms : -ms);
    };
    for (const HeldEvening &evening : HeldEvenings(kept)) {
        const RunningOrderReport report = MakeRunningOrderReport(evening, claimed);
        FUZZ_CHECK(report.plannedMs >= 0 && report.realMs >= 0);
        FUZZ_CHECK(!RunningOrderTable(report).isEmpty());
        FUZZ_CHECK(!RunningOrderCsv(report, QLocale::c()).isEmpty());
    }
    return 0;
}
