// Build-time helper: the editor with a project, and its options dialog, drawn by the program's
// own dialogs into PNGs for the manual, in the language of the environment (LANGUAGE). Not
// installed. Run it with QT_SCALE_FACTOR=2 for pictures that stay sharp on paper.
//
//     vorlent-dialog-shot PROJECT.vrl EDITOR.png OPTIONS.png
#include "app/consolemessagesink.h"
#include "app/runtimeservices.h"
#include "editor/cquorveldlg.h"
#include "editor/editorprompts.h"
#include "options/cdlg_opties.h"
#include "options/cwndtoetstester.h"
#include "options/optionsprompts.h"
#include "platform/desktopopener.h"
#include "playback/appstate.h"
#include "playback/playback.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/texts.h"
#include "project/uitranslation.h"

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QTextStream>

namespace {

// Renders the widget itself through grab() rather than copying the screen. The format is named, so
// the file is a PNG whatever the path's extension; false means that it could not be saved.
bool saveShot(QWidget &window, const QString &path)
{
    window.show();
    // Handles the events pending after show(), since main never enters an event loop that would do
    // it.
    QCoreApplication::processEvents();
    return window.grab().toImage().save(path, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as the first argument, so three paths make four.
    if (arguments.size() != 4) {
        err << "usage: vorlent-dialog-shot PROJECT.vrl EDITOR.png OPTIONS.png\n";
        return 2;
    }
    const UiTranslation translation(Texts::languageForLocale(QLocale::system()));

    // These locals are handed on to the ones below, and destruction runs in reverse: the dialogs
    // go before the state and services they were given.
    AppState state;
    state.current.ResetDefaults({});
    state.saved.CopyFrom(state.current);
    ConsoleMessageSink messages(err);
    MachineSettings settings(QStringLiteral("vorlent-dialog-shot"));
    ProjectFileEnvironment files{settings, messages, 1920, QString()};
    RuntimeServices runtime(messages, nullptr, nullptr);
    Playback playback(state, files, runtime.services());
    DialogPrompts prompts;
    SystemDesktopOpener opener;
    const EditorServices services{state, playback, files, settings, prompts, opener, messages};

    CQuorvelDlg editor(services, CQuorvelDlg::Mode::Main, arguments[1]);
    // A constructor returns no result, so a project path still empty after the editor was given
    // the file counts as a failed load.
    if (state.current.ProjectPath.isEmpty()) {
        err << "vorlent-dialog-shot: " << arguments[1] << " cannot be read\n";
        return 1;
    }
    DialogOptionsPrompts optionsPrompts;
    CWndToetsTester keyCapture;
    // Built on state.current only after the editor has had the project, so that the check above
    // comes first.
    CDlg_Opties options(state.current,
                        {optionsPrompts, keyCapture, state.paths, opener, [] {}, {}});
    // The list takes its type from the first pair, which is why that one is spelled out. If the
    // options picture fails, the editor's PNG is already written and stays.
    for (const auto &[window, path] : {std::pair<QWidget *, QString>{&editor, arguments[2]},
                                       {&options, arguments[3]}}) {
        if (!saveShot(*window, path)) {
            err << "vorlent-dialog-shot: " << path << " cannot be written\n";
            return 1;
        }
        window->hide();
    }
    return 0;
}
