#include "evening/packplan.h"
#include "fuzzcheck.h"
#include "playback/storedpaths.h"
#include "project/limits.h"
#include "project/machinesettings.h"
#include "project/vorlentdataset.h"
#include "support/memorysettingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

// Any text as the rows of an evening, a title line and a file line for each, packed into a
// folder: every target lies inside it, no two targets are one name on a FAT stick, each
// project's stored paths lead to a target, and a row folder's name is whole text that FAT takes.
//   Stick/club/avond.vrl                            the project
//   Stick/club/foto/Brug.jpg, Stick/club/Foto/brug.JPG   inside, differing in case only
//   Stick/elders/Kaart.jpg, Stick/elders/kaart.JPG, Stick/ander/kaart.jpg   outside
namespace {

struct Tree
{
    QTemporaryDir root;
    QString project;
    QString folder;
    MachineSettings settings{std::make_unique<MemorySettingsStore>()};

    Tree()
    {
        const QDir top(root.path());
        for (const char *name : {"club/foto", "club/Foto", "elders", "ander"})
            top.mkpath(QLatin1String(name));
        for (const char *file : {"club/avond.vrl", "club/foto/Brug.jpg", "club/Foto/brug.JPG",
                                 "elders/Kaart.jpg", "elders/kaart.JPG", "ander/kaart.jpg"}) {
            QFile f(top.filePath(QLatin1String(file)));
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
        project = top.filePath(QStringLiteral("club/avond.vrl"));
        folder = top.filePath(QStringLiteral("stick"));
    }
};

Tree *tree = nullptr;

void checkRowFolder(const QString &name)
{
    FUZZ_CHECK(!name.isEmpty() && !name.endsWith(u'.') && !name.endsWith(u' '));
    FUZZ_CHECK(QString::fromUtf8(name.toUtf8()) == name); // no half of a surrogate pair
    FUZZ_CHECK(name.size() <= 3 + 60);
    for (const QChar c : name)
        FUZZ_CHECK(c.unicode() >= 0x20 && !QStringLiteral("/\\:*?\"<>|").contains(c));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    tree = new Tree;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The project reader gives no NUL, and a row's fields no line feed.
    if (text.contains(QChar(0)))
        return 0;
    const QStringList lines = text.split(u'\n');

    VorlentDataset project;
    project.ResetDefaults({});
    project.ProjectPath = tree->project;
    project.GongWavPath.clear();
    for (int row = 0; row < Limits::kSeriesCount && 2 * row < lines.size(); ++row) {
        SeriesEntry &entry = project.series[size_t(row)];
        entry.title = lines[2 * row];
        entry.file = 2 * row + 1 < lines.size() ? lines[2 * row + 1] : QString();
        checkRowFolder(PackRowFolderName(row, entry.title));
    }

    const PackPlan plan = PackPlan::make(project, tree->folder, tree->settings);
    QSet<QString> targets;
    QSet<QString> folded;
    const auto target = [&](const QString &path) {
        FUZZ_CHECK(LiesInFolder(path, tree->folder));
        FUZZ_CHECK(path == QDir::cleanPath(path));
        FUZZ_CHECK(!folded.contains(path.toCaseFolded()));
        folded.insert(path.toCaseFolded());
        targets.insert(path);
        const QStringList parts = QDir(tree->folder).relativeFilePath(path).split(u'/');
        if (parts.size() > 1 && parts.first().size() > 2 && parts.first()[0].isDigit() &&
            parts.first()[1].isDigit() && parts.first()[2] == u' ')
            checkRowFolder(parts.first());
    };
    for (const PackPlan::Copy &file : plan.files)
        target(file.target);
    for (const PackPlan::Project &nested : plan.projects)
        target(nested.target);
    FUZZ_CHECK(!plan.projects.isEmpty() && plan.projects.first().source == tree->project);
    for (const PackPlan::Project &nested : plan.projects) {
        const QDir beside = QFileInfo(nested.target).absoluteDir();
        for (const QString &stored : nested.storedPaths)
            FUZZ_CHECK(targets.contains(QDir::cleanPath(beside.filePath(stored))));
    }
    const QString club = QFileInfo(tree->project).absolutePath();
    for (const QString &file : plan.outside)
        FUZZ_CHECK(!LiesInFolder(file, club));
    return 0;
}
