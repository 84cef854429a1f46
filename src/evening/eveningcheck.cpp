/*
 * Walks an evening's rows and gathers for each what would fail and what is worth knowing.
 * checkProject adds a line for the project's own files if they give reason to, then hands each
 * used row to checkSeries, which passes a file opened outside Vorlent to checkLaunch and a project
 * to checkNested. checkNested loads that project and calls checkProject again, one level deeper.
 * The calls share one Walk, made new by check, so a check leaves nothing behind in the
 * EveningCheck object.
 */
#include "evening/eveningcheck.h"

#include "evening/collectingmessagesink.h"
#include "evening/picturelist.h"
#include "media/cpicture.h"
#include "platform/fileexists.h"
#include "platform/fullscreenplayers.h"
#include "platform/processspawn.h"
#include "platform/systemprocesslauncher.h"
#include "playback/filekinds.h"
#include "playback/seriespaths.h"
#include "playback/soundfileprobe.h"
#include "presentation/presentationbackground.h"
#include "project/limits.h"
#include "project/projectfile.h"
#include "project/seriescommand.h"
#include "project/vorlentdataset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EveningCheck", text);
}

// An empty name gets a placeholder, as a message such as "missing: " would otherwise end in
// nothing.
QString shown(const QString &path)
{
    return path.isEmpty() ? tr("(empty name)") : QDir::toNativeSeparators(path);
}

// Used for both ways a show starts outside: checkLaunch passes the file's own name when it is
// started directly, the application's name when the desktop opens it.
QString staysWhereItOpens(const QString &program)
{
    return tr("this desktop does not let Vorlent move %1 onto the presentation screen: the show "
              "stays where it opens")
        .arg(program);
}

// Only whether it decodes matters: a small size keeps a camera photo quick.
constexpr int kProbeEdge = 64;

// The first match wins, so the order counts: a command is recognised before the text is taken for
// a file name. With the file "a;b" the project and audio tests look at "a" alone, the picture test
// at the whole "a;b". What matches nothing counts as a program of its own.
SeriesKind kindOf(const SeriesEntry &entry)
{
    if (entry.file.isEmpty())
        return SeriesKind::NoFile;
    if (CommandOf(entry.file) != SeriesCommand::None)
        return SeriesKind::Command;
    const QString first = ElementAt(entry.file, 0, u';');
    if (IsProjectFile(first))
        return SeriesKind::Project;
    if (IsPictureFile(entry.file))
        return SeriesKind::Pictures;
    if (IsAudioFile(first))
        return SeriesKind::Audio;
    return SeriesKind::ExternalProgram;
}

// The stored names a series opens: every element of a list (the viewer and the audio list take
// them all; an outside program gets the first), the project of "@open".
QStringList namedFiles(const SeriesEntry &entry, SeriesKind kind)
{
    switch (kind) {
    case SeriesKind::NoFile:
        return {};
    case SeriesKind::Command:
        return CommandOf(entry.file) == SeriesCommand::Open && !entry.arguments.isEmpty()
                   ? QStringList{entry.arguments}
                   : QStringList{};
    case SeriesKind::Pictures:
    case SeriesKind::Audio:
        return SplitList(entry.file, u';', Limits::kMaxListFiles);
    case SeriesKind::Project:
    case SeriesKind::ExternalProgram:
        break;
    }
    return {ElementAt(entry.file, 0, u';')};
}

// The function handed to LoadFile turns the picture's whole size into one that fits a square of
// kProbeEdge: 6000 x 4000 gives 64 x 42. The picture itself is dropped on return.
bool readsAsPicture(const QString &path)
{
    CPicture picture;
    return picture.LoadFile(path, [](const QSize &whole) {
        return whole.scaled(kProbeEdge, kProbeEdge, Qt::KeepAspectRatio);
    });
}

} // namespace

// What the recursion shares. chain and done hold the FileIdentity of projects, not their paths as
// written, and a project moves from the one to the other when its last row is checked.
struct EveningCheck::Walk
{
    MarginsInHand topMargins = MarginsInHand::AsInFile;
    QList<CheckedSeries> lines;
    QStringList chain;   // the projects being checked, outermost first
    QSet<QString> done;  // projects checked in full, whose rows are shown already
    std::optional<bool> soundOutput; // asked at the first music played inside
};

EveningCheck::EveningCheck(MachineSettings &settings, ApplicationLookup applicationFor,
                           bool showKeysTaken, SoundOutputLookup soundOutput,
                           ShowPlacement placement)
    : m_settings(settings), m_applicationFor(std::move(applicationFor)),
      m_showKeysTaken(showKeysTaken), m_soundOutput(std::move(soundOutput)),
      m_placement(placement)
{
}

// margins speaks for the project handed over only; the projects opened from its rows are read from
// their files during the walk.
QList<CheckedSeries> EveningCheck::check(const VorlentDataset &project, MarginsInHand margins) const
{
    Walk walk;
    walk.topMargins = margins;
    checkProject(project, 0, walk);
    return walk.lines;
}

void EveningCheck::checkProject(const VorlentDataset &project, int depth, Walk &walk) const
{
    // A project without a path gets an empty key. It joins the chain all the same, so that the
    // removeLast below always takes off this call's own entry, but it is kept out of done.
    const QString key = project.ProjectPath.isEmpty() ? QString() : FileIdentity(project.ProjectPath);
    walk.chain.append(key);

    // index stays -1, which marks this as the project's line. It is added before the rows, and
    // only when it has something to say, so a nested project in order shows up by its rows alone.
    CheckedSeries own;
    own.depth = depth;
    own.title = QFileInfo(project.ProjectPath).fileName();
    if (!project.Achtergrond.isEmpty()) {
        const QString background = BackgroundLocalPath(project);
        if (!FileExists(background))
            own.problems.append(tr("background picture missing: %1").arg(shown(background)));
        else if (!readsAsPicture(background))
            own.problems.append(
                tr("background picture cannot be read as a picture: %1").arg(shown(background)));
    }
    // Without a file of its own the project has no gong of its own either.
    if (!project.ProjectPath.isEmpty() && QFileInfo::exists(project.GongWavPath) &&
        !IsPlayableWavFile(project.GongWavPath))
        own.problems.append(tr("own gong cannot be played: %1").arg(shown(project.GongWavPath)));
    // A nested project is read here from its file, as it will be read while presenting, where
    // its margins are converted without a word.
    const bool marginsAsInFile = depth > 0 || walk.topMargins == MarginsInHand::AsInFile;
    // With Converted the project at depth 0 gets no note, while one at depth 1 still does.
    if (marginsAsInFile && HasPixelMargins(project))
        own.notes.append(tr("%1 holds its margins in pixels: they become a percentage of the "
                            "screen width when the evening opens; check them in the Options "
                            "before the evening")
                             .arg(shown(project.ProjectPath)));
    if (!own.problems.isEmpty() || !own.notes.isEmpty())
        walk.lines.append(own);

    for (int index = 0; index < Limits::kSeriesCount; ++index) {
        if (project.series[size_t(index)].isUsed())
            checkSeries(project, index, depth, walk);
    }
    // Off the chain first, then done: when two rows of a project open the same one, the second is
    // no loop but a project already checked.
    walk.chain.removeLast();
    if (!key.isEmpty())
        walk.done.insert(key);
}

void EveningCheck::checkSeries(const VorlentDataset &project, int index, int depth,
                               Walk &walk) const
{
    const SeriesEntry &entry = project.series[size_t(index)];
    // Made from the project that holds the row, so the names in a nested project are resolved with
    // that project and not with the one that opened it.
    const LocalSeriesPaths local(project);
    CheckedSeries checked;
    checked.depth = depth;
    checked.index = index;
    checked.title = entry.title;
    checked.kind = kindOf(entry);
    // One problem for each missing file: a list of three with two gone gives two.
    for (const QString &name : namedFiles(entry, checked.kind)) {
        const QString path = local(name);
        if (!FileExists(path))
            checked.problems.append(tr("missing: %1").arg(shown(path)));
    }
    if (ShowsOnlyFirstPicture(project, entry))
        checked.problems.append(tr("several pictures, but only the first is shown: pictures are "
                                   "not processed internally (Options, Process internally)"));
    // The row is remembered by its position, not by a reference: a nested project appends its
    // lines to the same list, which may then move its elements in memory. Lines are only ever
    // appended, so the position stays right.
    const qsizetype row = walk.lines.size();
    walk.lines.append(checked);

    QString opened; // the project this row opens, if any
    Opening opening = Opening::Nested;
    if (checked.kind == SeriesKind::Command) {
        if (CommandOf(entry.file) == SeriesCommand::Open && !entry.arguments.isEmpty())
            opened = local(entry.arguments);
        opening = Opening::OpenCommand;
    } else if (checked.kind != SeriesKind::NoFile) {
        // The first file alone decides how the show starts. When it is missing the loop above has
        // already said so, and there is nothing to launch or open.
        const QString first = local(ElementAt(entry.file, 0, u';'));
        if (!FileExists(first))
            return;
        // Decided as the series start decides it.
        bool musicInside = project.InterneAudio && IsAudioFile(first);
        // The device is asked for last, so a row without music, or with internal audio off, never
        // opens one.
        if (musicInside && !hasSoundOutput(walk)) {
            walk.lines[row].problems.append(
                tr("no sound device can be opened here: Vorlent cannot play this music itself "
                   "and hands it to the desktop's player"));
            // The music now counts as a show started outside, so checkLaunch below also looks
            // whether an application for it exists.
            musicInside = false;
        }
        const bool inside = (project.InternAfbeeldingen && IsPictureFile(first)) || musicInside ||
                            (project.InterneVRL && IsProjectFile(first));
        if (!inside)
            checkLaunch(project, first, walk.lines[row]);
        // Followed even with InterneVRL off: the launch is then checked as that of an outside
        // file, and the project's rows are checked as well.
        if (IsProjectFile(first))
            opened = first;
    }
    // An "@open" may name a file that is no project, which is not followed. A missing project
    // already has its problem from the loop above.
    if (FileExists(opened) && IsProjectFile(opened))
        checkNested(project, opened, row, opening, walk);
}

void EveningCheck::checkNested(const VorlentDataset &parent, const QString &path, qsizetype row,
                               Opening opening, Walk &walk) const
{
    const QString key = FileIdentity(path);
    // If A opens B and B names A, the chain is A, B when A turns up again. Without this test the
    // two would open each other until the depth limit.
    if (walk.chain.contains(key)) {
        // "@open" puts the project in the place of the one in hand, nothing piles up: naming
        // one further up is how a second evening hands back to the first.
        if (opening == Opening::OpenCommand)
            walk.lines[row].notes.append(
                tr("returns to %1, which is open further up, so it is not checked again")
                    .arg(shown(path)));
        else
            walk.lines[row].problems.append(
                tr("nesting loop: %1 is already open further up, so it is not checked again")
                    .arg(shown(path)));
        return;
    }
    // No message here: the rows of this project, with their problems, already stand under the row
    // that opened it first.
    if (walk.done.contains(key))
        return;
    // A row at depth kMaxNesting - 1 may still open a project, whose rows then stand at
    // kMaxNesting; a project opened from one of those is refused.
    if (walk.lines[row].depth + 1 > Limits::kMaxNesting) {
        walk.lines[row].problems.append(tr("nested more than %1 levels deep: %2 is not checked")
                                            .arg(Limits::kMaxNesting)
                                            .arg(shown(path)));
        return;
    }
    // As the series start opens it: read over the project in hand, not at the top level.
    VorlentDataset nested = parent;
    VorlentDataset saved;
    // What loading has to say becomes a problem of the row that opens the project.
    CollectingMessageSink messages;
    ProjectFileEnvironment files{m_settings, messages, 0, QString()};
    const bool loaded = LoadProject(path, nested, saved, false, files);
    // Added before the result is looked at, so remarks on a project that did load count as
    // problems too.
    walk.lines[row].problems.append(messages.messages());
    if (!loaded) {
        // Only when loading said nothing itself; a failed load thus leaves at least one problem on
        // the row.
        if (messages.messages().isEmpty())
            walk.lines[row].problems.append(
                tr("not a project that can be read: %1").arg(shown(path)));
        return;
    }
    checkProject(nested, walk.lines[row].depth + 1, walk);
}

// Asked once per walk: an empty optional means not asked yet, so an answer of false is remembered
// as well as true.
bool EveningCheck::hasSoundOutput(Walk &walk) const
{
    if (!walk.soundOutput)
        walk.soundOutput = m_soundOutput();
    return *walk.soundOutput;
}

void EveningCheck::checkLaunch(const VorlentDataset &project, const QString &path,
                               CheckedSeries &checked) const
{
    // Only a show presented full screen is put on the presentation monitor at all.
    const bool fullScreen = project.VoorstellingenSchermvullend != 0;
    // Started without a default application, so there is no desktop id to judge the placement by.
    // The return also skips the note on the remote's keys.
    if (LaunchRouteFor(path) != LaunchRoute::WithDefaultApplication) {
        if (fullScreen && !ShowCanBePlaced(m_placement, {}))
            checked.notes.append(staysWhereItOpens(QFileInfo(path).fileName()));
        return;
    }
    // It looks like a program, yet the route above would hand it to a default application, so it
    // is reported here before any application is looked up.
    if (StartsLikeProgram(path)) {
        checked.problems.append(tr("not executable: %1").arg(shown(path)));
        return;
    }
    const DefaultApplicationInfo application = m_applicationFor(path);
    if (!application.found()) {
        checked.problems.append(tr("no program on this computer opens %1 (%2)")
                                    .arg(shown(path), application.contentType));
        return;
    }
    if (fullScreen && !ShowCanBePlaced(m_placement, application.desktopId))
        checked.notes.append(staysWhereItOpens(application.applicationName));
    // The stop keys are given to a known player with its full-screen arguments.
    const bool endsOnRemoteKeys = fullScreen && EndsOnRemoteKeys(application.desktopId);
    // When the show is not full screen, endsOnRemoteKeys is false even for a known player, so the
    // note is given for that player too. One row can carry this note and the one on placement.
    if (!m_showKeysTaken && !endsOnRemoteKeys)
        checked.notes.append(tr("the remote cannot end this show here: %1 does not stop on its "
                                "keys, and this desktop keeps them from Vorlent while it shows; "
                                "end it with its own key on the computer")
                                 .arg(application.applicationName));
}

// Counts problems, not rows: lines with one and three problems give 4. Notes are left out.
int ProblemCount(const QList<CheckedSeries> &checks)
{
    int count = 0;
    for (const CheckedSeries &check : checks)
        count += int(check.problems.size());
    return count;
}
