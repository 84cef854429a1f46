#include "fuzzcheck.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/vorlentdataset.h"
#include "support/memorysettingsstore.h"
#include "support/recordingmessagesink.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <memory>

// Any bytes as a .vrl file: what loads must save, and what was saved must load to the same
// project, with the saved copy equal to it; saving and loading again changes nothing more.
// The files and the machine settings are kept in memory, so that a second covers thousands of
// inputs; the reader and writer are those of LoadProject and SaveProject.
namespace {

const QString kInputPath = QStringLiteral("/avond/input.vrl");
const QString kOutputPath = QStringLiteral("/avond/output.vrl");

struct Rig
{
    RecordingMessageSink messages;
    // The machine settings carry values from one save to the next load; every input starts
    // from none, so that it gives the same result on its own.
    MachineSettings settings{std::make_unique<MemorySettingsStore>()};

    ProjectFileEnvironment environment() { return {settings, messages, 1920, QString()}; }
};

bool load(Rig &rig, const QByteArray &bytes, const QString &path, VorlentDataset &project,
          VorlentDataset &saved)
{
    project.ResetDefaults({});
    saved = project;
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    auto environment = rig.environment();
    return ReadProject(file, path, project, saved, true, environment);
}

QByteArray save(Rig &rig, VorlentDataset &project, const QString &path)
{
    project.ProjectPath = path;
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    auto environment = rig.environment();
    FUZZ_CHECK(WriteProject(project, path, file, environment));
    return file.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Rig rig;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    VorlentDataset first;
    VorlentDataset firstSaved;
    if (!load(rig, input, kInputPath, first, firstSaved))
        return 0;
    FUZZ_CHECK(first.IsUnchanged(firstSaved));

    const QByteArray output = save(rig, first, kOutputPath);
    FUZZ_CHECK(!output.isEmpty());

    VorlentDataset second;
    VorlentDataset secondSaved;
    FUZZ_CHECK(load(rig, output, kOutputPath, second, secondSaved));
    FUZZ_CHECK(second.IsUnchanged(secondSaved));
    FUZZ_CHECK(second.IsUnchanged(first));
    FUZZ_CHECK(first.IsUnchanged(second));

    // A row count that stands after the series lines hides series beyond it; the save writes
    // the rows first, so the rows of the file read back may grow once. From then on a save
    // writes the same bytes as the one before.
    const QByteArray rewritten = save(rig, second, kOutputPath);
    VorlentDataset third;
    VorlentDataset thirdSaved;
    FUZZ_CHECK(load(rig, rewritten, kOutputPath, third, thirdSaved));
    FUZZ_CHECK(third.IsUnchanged(second));
    FUZZ_CHECK(save(rig, third, kOutputPath) == rewritten);
    return 0;
}
