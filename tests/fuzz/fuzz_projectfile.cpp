#include "fuzzcheck.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/vorlentdataset.h"
#include "support/recordingmessagesink.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

// Any bytes as a .vrl file: what loads must save, and what was saved must load to the same
// project, with the saved copy equal to it; saving and loading again changes nothing more.
namespace {

struct Rig
{
    QTemporaryDir folder;
    QTemporaryDir settingsFolder;
    RecordingMessageSink messages;
    std::unique_ptr<MachineSettings> settings;

    Rig()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        settings = std::make_unique<MachineSettings>(QStringLiteral("fuzz"));
    }
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }
    ProjectFileEnvironment environment() { return {*settings, messages, 1920, QString()}; }
};

Rig *rig = nullptr;

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool load(VorlentDataset &project, VorlentDataset &saved, const QString &path)
{
    project.ResetDefaults({});
    saved = project;
    project.ProjectPath = path;
    auto environment = rig->environment();
    return LoadProject(project.ProjectPath, project, saved, true, environment);
}

bool save(VorlentDataset &project, const QString &path)
{
    project.ProjectPath = path;
    auto environment = rig->environment();
    return SaveProject(project, environment);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    rig = new Rig;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The machine settings carry values from one save to the next load; every input starts
    // from none, so that it gives the same result on its own.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tolvane"),
              QStringLiteral("fuzz"))
        .clear();
    rig->settings = std::make_unique<MachineSettings>(QStringLiteral("fuzz"));

    const QString input = rig->path("input.vrl");
    {
        QFile file(input);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    VorlentDataset first;
    VorlentDataset firstSaved;
    if (!load(first, firstSaved, input))
        return 0;
    FUZZ_CHECK(first.IsUnchanged(firstSaved));

    const QString output = rig->path("output.vrl");
    FUZZ_CHECK(save(first, output));
    FUZZ_CHECK(!readBytes(output).isEmpty());

    VorlentDataset second;
    VorlentDataset secondSaved;
    FUZZ_CHECK(load(second, secondSaved, output));
    FUZZ_CHECK(second.IsUnchanged(secondSaved));
    FUZZ_CHECK(second.IsUnchanged(first));
    FUZZ_CHECK(first.IsUnchanged(second));

    // A row count that stands after the series lines hides series beyond it; the save writes
    // the rows first, so the rows of the file read back may grow once. From then on a save
    // writes the same bytes as the one before.
    FUZZ_CHECK(save(second, output));
    const QByteArray rewritten = readBytes(output);
    VorlentDataset third;
    VorlentDataset thirdSaved;
    FUZZ_CHECK(load(third, thirdSaved, output));
    FUZZ_CHECK(third.IsUnchanged(second));
    FUZZ_CHECK(save(third, output));
    FUZZ_CHECK(readBytes(output) == rewritten);
    return 0;
}
