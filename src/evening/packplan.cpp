#include "evening/packplan.h"

#include "evening/collectingmessagesink.h"
#include "platform/fileexists.h"
#include "platform/processspawn.h"
#include "playback/filekinds.h"
#include "playback/seriespaths.h"
#include "playback/storedpaths.h"
#include "presentation/presentationbackground.h"
#include "project/limits.h"
#include "project/projectfile.h"
#include "project/seriescommand.h"
#include "project/vorlentdataset.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

#include <optional>

namespace {

// Titles are free text; a folder name must do on a FAT stick and on Windows as well.
constexpr int kLongestFolderTitle = 60;

// The longest start of text of at most length characters that ends between two letters as the
// reader sees them, never inside a surrogate pair or between an emoji and its modifiers.
QString cutAtLetter(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    letters.setPosition(length);
    if (!letters.isAtBoundary())
        letters.toPreviousBoundary();
    return text.left(qMax<qsizetype>(letters.position(), 0));
}

bool liesUnder(const QString &path, const QString &folder)
{
    return path == folder || LiesInFolder(path, folder);
}

// More would be no show's folder but a collection; it is then not taken whole.
constexpr int kMostFilesOfAShowFolder = 10000;

// Every file under folder, links left out; nullopt when a project lies there or the folder is
// too big to be a show's own.
std::optional<QStringList> filesOfShowFolder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (IsProjectFile(file) || files.size() >= kMostFilesOfAShowFolder)
            return std::nullopt;
        files.append(file);
    }
    files.sort();
    return files;
}

bool isSystemFolder(const QString &folder)
{
    if (liesUnder(folder, QStringLiteral("/run/media")))
        return false;
    for (const char *system :
         {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32", "/opt", "/boot", "/var",
          "/snap", "/nix", "/etc", "/proc", "/sys", "/dev", "/run"}) {
        if (liesUnder(folder, QLatin1String(system)))
            return true;
    }
    return false;
}

bool isCommonFolder(const QString &folder)
{
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
          QStandardPaths::DownloadLocation, QStandardPaths::MusicLocation,
          QStandardPaths::PicturesLocation, QStandardPaths::MoviesLocation,
          QStandardPaths::TempLocation}) {
        const QString common = QStandardPaths::writableLocation(location);
        if (!common.isEmpty() && QDir::cleanPath(common) == folder)
            return true;
    }
    return false;
}

// The files of folder when it is a show's own (IsOwnShowFolder).
std::optional<QStringList> filesOfOwnShowFolder(const QString &folder, const QString &home)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString homeFolder = QDir::cleanPath(home);
    if (path == QLatin1String("/") || liesUnder(homeFolder, path) || isCommonFolder(path) ||
        isSystemFolder(path) || IsRefusedPackSource(path + QStringLiteral("/x"), homeFolder))
        return std::nullopt;
    return filesOfShowFolder(path);
}

// A program or a script that runs by itself; not a document handed to an application.
bool runsAsProgram(const QString &path)
{
    return StartsLikeProgram(path) ||
           QFileInfo(path).suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool IsOwnShowFolder(const QString &folder, const QString &home)
{
    return filesOfOwnShowFolder(folder, home).has_value();
}

QString PackRowFolderName(int index, const QString &title)
{
    QString name;
    for (const QChar c : cutAtLetter(title, kLongestFolderTitle)) {
        const bool forbidden = c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += forbidden ? u'_' : c;
    }
    name = name.trimmed();
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    const QString number = QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    return name.isEmpty() ? number : number + u' ' + name;
}

bool IsRefusedPackSource(const QString &path, const QString &home)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    const QString homeFolder = QDir::cleanPath(home);
    const QString canonicalHome = QFileInfo(homeFolder).canonicalFilePath();
    const auto refused = [](const QString &file, const QString &homeAt) {
        for (const char *system : {"/proc", "/sys", "/dev", "/etc"}) {
            if (liesUnder(file, QLatin1String(system)))
                return true;
        }
        if (homeAt.isEmpty() || homeAt == QLatin1String("/") || !LiesInFolder(file, homeAt))
            return false;
        // A folder such as ~/.ssh or ~/.config; a hidden file of the home itself is not one.
        const QStringList parts = QDir(homeAt).relativeFilePath(file).split(u'/');
        return parts.size() > 1 && parts.first().startsWith(u'.');
    };
    return refused(absolute, homeFolder) ||
           (!canonical.isEmpty() &&
            refused(canonical, canonicalHome.isEmpty() ? homeFolder : canonicalHome));
}

namespace {

// "folder/name.ext" becomes "folder/name (2).ext".
QString numbered(const QString &path, int number)
{
    // Only the last suffix stays behind the number: "show.tar.gz" becomes "show.tar (2).gz".
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString name = info.completeBaseName() + QStringLiteral(" (%1)").arg(number) +
                         (suffix.isEmpty() ? QString() : u'.' + suffix);
    return QDir(info.path()).filePath(name);
}

/** Walks the projects of an evening and decides where each of their files goes. */
class Planner
{
public:
    Planner(const QString &folder, const QString &topSourceFolder, MachineSettings &settings)
        : m_folder(folder), m_topSourceFolder(topSourceFolder), m_settings(settings)
    {
    }

    void take(const QString &source, const QString &target)
    {
        m_targets.insert(target.toCaseFolded());
        m_assigned.insert(FileIdentity(source), target);
    }

    void planProject(const VorlentDataset &project, const QString &target);

    // Lists a source from outside the evening's folder, and one that is refused.
    void note(const QString &source)
    {
        const QString path = QDir::cleanPath(QFileInfo(source).absoluteFilePath());
        if (IsRefusedPackSource(path, QDir::homePath())) {
            const QString real = QFileInfo(path).canonicalFilePath();
            plan.refused.append(
                real.isEmpty() || real == path ? path : QStringLiteral("%1 → %2").arg(path, real));
        }
        if (!LiesInFolder(path, m_topSourceFolder))
            plan.outside.append(path);
    }

    PackPlan plan;

private:
    struct Place
    {
        QString sourceFolder;
        QString targetFolder;
        // A reference to the dataset being planned, which must live until its last row is done; a
        // nested one lives in planStored for that time.
        const VorlentDataset &project;
    };

    // The target of a file found at local; fresh tells that it was not planned before.
    QString targetFor(const QString &local, const Place &place, int row, bool *fresh);
    void planStored(const QString &stored, const QString &local, const Place &place, int row,
                    bool mayBeProject, qsizetype projectIndex);
    // The show at local with its own folder; false when the folder is not its own.
    bool planShowFolder(const QString &stored, const QString &local, const Place &place, int row,
                        qsizetype projectIndex);
    QString freeTarget(const QString &wanted) const;
    void addCopy(const QString &source, const QString &target);

    QString m_folder;
    QString m_topSourceFolder;
    MachineSettings &m_settings;
    QHash<QString, QString> m_assigned; // file identity → target
    QSet<QString> m_targets;
    int m_depth = 0; // of the project being planned, the packed one 0
};

QString Planner::targetFor(const QString &local, const Place &place, int row, bool *fresh)
{
    const QString identity = FileIdentity(local);
    *fresh = !m_assigned.contains(identity);
    if (!*fresh)
        return m_assigned.value(identity);
    const QString path = QDir::cleanPath(QFileInfo(local).absoluteFilePath());
    QString target;
    if (LiesInFolder(path, m_topSourceFolder)) {
        target = QDir(m_folder).filePath(QDir(m_topSourceFolder).relativeFilePath(path));
    } else if (LiesInFolder(path, place.sourceFolder)) {
        target = QDir(place.targetFolder).filePath(QDir(place.sourceFolder).relativeFilePath(path));
    } else {
        QDir folder(place.targetFolder);
        const QString name = QFileInfo(path).fileName();
        target =
            row < 0
                ? folder.filePath(name)
                : folder.filePath(PackRowFolderName(row, place.project.series[size_t(row)].title) +
                                  u'/' + name);
    }
    target = freeTarget(QDir::cleanPath(target));
    take(local, target);
    return target;
}

QString Planner::freeTarget(const QString &wanted) const
{
    QString target = wanted;
    for (int number = 2; m_targets.contains(target.toCaseFolded()); ++number)
        target = numbered(wanted, number);
    return target;
}

bool Planner::planShowFolder(const QString &stored, const QString &local, const Place &place,
                             int row, qsizetype projectIndex)
{
    const QString folder = QDir::cleanPath(QFileInfo(local).absolutePath());
    const std::optional<QStringList> files = filesOfOwnShowFolder(folder, QDir::homePath());
    // A show that is a link is copied as what it points to, on its own.
    if (!files || !files->contains(QDir(folder).filePath(QFileInfo(local).fileName())))
        return false;
    QString targetFolder;
    if (LiesInFolder(folder, m_topSourceFolder)) {
        targetFolder = QDir(m_folder).filePath(QDir(m_topSourceFolder).relativeFilePath(folder));
    } else if (LiesInFolder(folder, place.sourceFolder)) {
        targetFolder =
            QDir(place.targetFolder).filePath(QDir(place.sourceFolder).relativeFilePath(folder));
    } else {
        // From outside, the folder becomes the row's; one already holding files gets a number.
        const QString wanted =
            QDir(place.targetFolder)
                .filePath(PackRowFolderName(row, place.project.series[size_t(row)].title));
        targetFolder = wanted;
        const auto used = [this](const QString &candidate) {
            const QString prefix = (candidate + u'/').toCaseFolded();
            for (const QString &target : std::as_const(m_targets)) {
                if (target.startsWith(prefix))
                    return true;
            }
            return false;
        };
        for (int number = 2; used(targetFolder); ++number)
            targetFolder = wanted + QStringLiteral(" (%1)").arg(number);
    }
    targetFolder = QDir::cleanPath(targetFolder);
    // Every file at its place in the folder, also one that another row takes elsewhere: the
    // show reads it here.
    for (const QString &file : *files) {
        const QString wanted =
            QDir::cleanPath(QDir(targetFolder).filePath(QDir(folder).relativeFilePath(file)));
        const QString identity = FileIdentity(file);
        if (m_assigned.value(identity) == wanted)
            continue;
        const QString target = freeTarget(wanted);
        m_targets.insert(target.toCaseFolded());
        if (!m_assigned.contains(identity))
            m_assigned.insert(identity, target);
        addCopy(file, target);
    }
    const QString showTarget = m_assigned.value(FileIdentity(local));
    plan.projects[projectIndex].storedPaths.insert(
        stored, QDir(place.targetFolder).relativeFilePath(showTarget));
    return true;
}

void Planner::addCopy(const QString &source, const QString &target)
{
    const qint64 bytes = QFileInfo(source).size();
    note(source);
    plan.files.append({source, target, bytes});
    plan.bytes += bytes;
}

void Planner::planStored(const QString &stored, const QString &local, const Place &place, int row,
                         bool mayBeProject, qsizetype projectIndex)
{
    if (!FileExists(local))
        return; // the check of the copy names it
    if (mayBeProject && !m_assigned.contains(FileIdentity(local)) && runsAsProgram(local) &&
        planShowFolder(stored, local, place, row, projectIndex))
        return;
    bool fresh = false;
    const QString target = targetFor(local, place, row, &fresh);
    plan.projects[projectIndex].storedPaths.insert(
        stored, QDir(place.targetFolder).relativeFilePath(target));
    if (!fresh)
        return;
    if (mayBeProject && IsProjectFile(local)) {
        // As the series start opens it: read over the project in hand, not at the top level.
        VorlentDataset nested = place.project;
        VorlentDataset saved;
        CollectingMessageSink messages;
        ProjectFileEnvironment files{m_settings, messages, 0, QString()};
        if (LoadProject(local, nested, saved, false, files)) {
            note(local);
            if (m_depth >= Limits::kMaxNesting) {
                if (plan.tooDeep.isEmpty())
                    plan.tooDeep = local;
                return;
            }
            ++m_depth;
            planProject(nested, target);
            --m_depth;
            return;
        }
    }
    addCopy(local, target);
}

void Planner::planProject(const VorlentDataset &project, const QString &target)
{
    const qsizetype index = plan.projects.size();
    plan.projects.append({project.ProjectPath, target, {}, project.Achtergrond});
    // Paths may grow when they are stored anew; twice the size is room enough.
    plan.bytes += 2 * QFileInfo(project.ProjectPath).size();
    const Place place{QFileInfo(project.ProjectPath).absolutePath(),
                      QFileInfo(target).absolutePath(), project};

    // The own gong keeps its name beside the project, whatever name the copy got.
    if (FileExists(project.GongWavPath) &&
        !m_assigned.contains(FileIdentity(project.GongWavPath))) {
        const QString gong =
            QDir(place.targetFolder)
                .filePath(QFileInfo(target).completeBaseName() + QStringLiteral(".wav"));
        take(project.GongWavPath, gong);
        addCopy(project.GongWavPath, gong);
    }
    if (!project.Achtergrond.isEmpty())
        planStored(project.Achtergrond, BackgroundLocalPath(project), place, -1, false, index);

    const LocalSeriesPaths local(project);
    for (int row = 0; row < Limits::kSeriesCount; ++row) {
        const SeriesEntry &entry = project.series[size_t(row)];
        switch (CommandOf(entry.file)) {
        case SeriesCommand::Open:
            if (!entry.arguments.isEmpty())
                planStored(entry.arguments, local(entry.arguments), place, row, true, index);
            break;
        case SeriesCommand::None: {
            const QStringList parts = entry.file.split(u';');
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (!parts[i].isEmpty())
                    planStored(parts[i], local(parts[i]), place, row, i == 0, index);
            }
            break;
        }
        case SeriesCommand::Back:
        case SeriesCommand::Exit:
        case SeriesCommand::Gong:
            break;
        }
    }
}

} // namespace

PackPlan PackPlan::make(const VorlentDataset &project, const QString &folder,
                        MachineSettings &settings)
{
    const QString target =
        QDir::cleanPath(QDir(QFileInfo(folder).absoluteFilePath())
                            .filePath(QFileInfo(project.ProjectPath).fileName()));
    Planner planner(QFileInfo(target).absolutePath(), QFileInfo(project.ProjectPath).absolutePath(),
                    settings);
    planner.take(project.ProjectPath, target);
    planner.planProject(project, target);
    return planner.plan;
}
