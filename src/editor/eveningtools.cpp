/*
 * Runs the check of the evening in hand and the packing of it into a chosen folder. Packing goes
 * in a fixed order: save, choose a folder, pack, ask before replacing files, then load the packed
 * copy and check it. A refusal or failure along the way ends it. The packed copy is loaded into
 * local datasets, so the project in the editor stays as it was after the save.
 */
#include "editor/eveningtools.h"

#include "editor/editorprompts.h"
#include "editor/projectfiles.h"
#include "evening/collectingmessagesink.h"
#include "evening/eveningcheck.h"
#include "evening/eveningcheckreport.h"
#include "evening/eveningpacker.h"
#include "playback/appstate.h"
#include "project/projectfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EveningTools", text);
}

// The progress bar counts in int while the packer reports in qint64, so progress is scaled to
// these steps: 3 done of 4 becomes 750.
constexpr int kProgressSteps = 1000;
constexpr int kProgressShownAfterMs = 500;
constexpr int kOutsideFilesNamed = 20;

} // namespace

EveningTools::EveningTools(const EditorServices &services, ProjectFiles &files, QWidget *dialog)
    : m_services(services), m_files(files), m_dialog(dialog)
{
}

void EveningTools::check()
{
    // The editor converted old pixel margins when it opened the project, and said so then.
    const QList<CheckedSeries> checks = EveningCheck(m_services.settings)
                                            .check(m_services.state.current,
                                                   MarginsInHand::Converted);
    m_services.prompts.showReport(m_dialog, tr("Check"), EveningCheckReport(checks));
}

void EveningTools::pack()
{
    AppState &state = m_services.state;
    // The file is what is packed: changes not saved would be left behind.
    if (state.current.ProjectPath.isEmpty() || !state.IsUnchanged()) {
        // The save is tried only after Yes; any other answer or a failed save ends the packing.
        // From here on ProjectPath is filled, and the folder chooser starts beside that file.
        if (m_services.prompts.askYesNo(
                m_dialog, tr("The evening is taken along as it is saved. Save it now?")) !=
                EditorPrompts::Answer::Yes ||
            !m_files.save())
            return;
    }
    const QString folder = m_services.prompts.chooseFolder(
        m_dialog, tr("Take along to…"), QFileInfo(state.current.ProjectPath).absolutePath());
    if (folder.isEmpty())
        return;

    QProgressDialog progress(tr("Copying the evening…"), tr("Stop"), 0, kProgressSteps, m_dialog);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressShownAfterMs);
    PackOptions options;
    options.progress = [&progress](qint64 done, qint64 total) {
        // A total of 0 shows a full bar instead of dividing by zero. Because the dialog is modal,
        // setValue also handles waiting events, which is how a click on Stop is noticed; the
        // callback then returns false.
        progress.setValue(total > 0 ? int(done * kProgressSteps / total) : kProgressSteps);
        return !progress.wasCanceled();
    };
    // A received evening may name any file; the folder made is usually handed on.
    options.confirmOutside = [this](const QStringList &outside) {
        QStringList files;
        // Keeps the question short enough for a message box: of 23 files, 20 are named and the
        // last line says 3 more.
        for (const QString &file : outside.mid(0, kOutsideFilesNamed))
            files.append(QDir::toNativeSeparators(file));
        if (outside.size() > kOutsideFilesNamed)
            files.append(tr("and %1 more").arg(outside.size() - kOutsideFilesNamed));
        return m_services.prompts.askYesNo(
                   m_dialog, tr("These files lie outside the evening's folder and are copied "
                                "too:\n%1\nCopy them?")
                                 .arg(files.join(u'\n'))) == EditorPrompts::Answer::Yes;
    };
    const EveningPacker packer(m_services.settings);
    // The first run does not set force. Only when it reports WouldOverwrite and the user agrees
    // does a second run start, with the same folder and callbacks.
    PackResult packed = packer.pack(state.current, folder, options);
    if (packed.outcome == PackResult::Outcome::WouldOverwrite) {
        if (m_services.prompts.askYesNo(m_dialog, packed.message + u'\n' +
                                                      tr("Replace the files in the folder?")) !=
            EditorPrompts::Answer::Yes)
            return;
        options.force = true;
        packed = packer.pack(state.current, folder, options);
    }
    // Hides the progress dialog before the next message box or report opens.
    progress.reset();
    if (packed.outcome != PackResult::Outcome::Packed) {
        m_services.prompts.showStop(m_dialog, packed.message);
        return;
    }

    // The copy as the presentation would read it there, beside the project in hand.
    VorlentDataset copy = state.current;
    VorlentDataset saved;
    // Messages from loading are gathered here instead of opening boxes; when the copy cannot be
    // read they take the place of the check in the report.
    CollectingMessageSink messages;
    ProjectFileEnvironment files{m_services.settings, messages, 0, QString()};
    QString report = tr("The evening is packed in %1. The copy checked:")
                         .arg(QDir::toNativeSeparators(QFileInfo(packed.projectPath).absolutePath()));
    report += u'\n';
    if (LoadProject(packed.projectPath, copy, saved, true, files))
        report += EveningCheckReport(EveningCheck(m_services.settings).check(copy));
    else
        report += messages.messages().join(u'\n');
    m_services.prompts.showReport(m_dialog, tr("Take along to…"), report);
}
