#pragma once

#include "project/vorlentdataset.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Five runs on the wall clock in milliseconds, reported as their aggregates: what a
// MedianReporter reads.
inline void FiveRunsInMilliseconds(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

/**
 * Prints the usual table and keeps the median real time of every benchmark, so that a
 * benchmark program can print its figures against their targets at the end.
 */
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[keyOf(run.run_name.function_name, run.run_name.args)] =
                    run.GetAdjustedRealTime();
        }
    }

protected:
    // In the benchmark's own time unit; -1 when it did not run.
    double median(const std::string &name, const std::string &args = {}) const
    {
        const auto it = m_medians.find(keyOf(name, args));
        return it == m_medians.end() ? -1.0 : it->second;
    }

private:
    static std::string keyOf(const std::string &name, const std::string &args)
    {
        return args.empty() ? name : name + "/" + args;
    }

    std::map<std::string, double> m_medians;
};

// Without a platform asked for, the benchmarks run headless on one 1920x1080 screen at 96 dpi,
// the projector of a club evening. The configuration file lives in folder.
inline void useHeadlessProjectorScreen(const QTemporaryDir &folder)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({"screens": [{"name": "projector", "x": 0, "y": 0, "width": 1920,
            "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

// The evening the screen benchmarks paint: ten titled rows, a date in the title and a clock in
// the status bar, some commands, the third row selected.
inline void fillTenRowEvening(VorlentDataset &project)
{
    project.Titel = QStringLiteral("Reisavond [D2]");
    project.StatusLinks = QStringLiteral("Vorlent [T2]");
    for (int i = 0; i < 10; ++i) {
        project.series[size_t(i)].title =
            QStringLiteral("Serie %1: een avond vol beelden").arg(i + 1);
        project.series[size_t(i)].file =
            i % 3 == 0 ? QStringLiteral("@gong") : QStringLiteral("show%1.pdf").arg(i);
    }
    project.SelectionVisible = 1;
    project.LastStarted = 2;
}
