// Build-time helper: the editor with a project, drawn by the program's own dialog into a PNG
// for the manual, in the language of the environment (LANGUAGE). Not installed.
//
//     vorlent-editor-shot PROJECT.vrl OUTPUT.png
#include "app/consolemessagesink.h"
#include "app/runtimeservices.h"
#include "editor/cquorveldlg.h"
#include "editor/editorprompts.h"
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

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    // The program name counts as an argument, so two operands make three. Wrong usage returns 2, a
    // failed read or write 1.
    if (arguments.size() != 3) {
        err << "usage: vorlent-editor-shot PROJECT.vrl OUTPUT.png\n";
        return 2;
    }
    const UiTranslation translation(Texts::languageForLocale(QLocale::system()));

    // Everything the editor is given is declared before it, and locals are destroyed in reverse
    // order, so these objects outlive the editor.
    AppState state;
    state.current.ResetDefaults({});
    state.saved.CopyFrom(state.current);
    ConsoleMessageSink messages(err);
    MachineSettings settings(QStringLiteral("vorlent-editor-shot"));
    ProjectFileEnvironment files{settings, messages, 1920, QString()};
    RuntimeServices runtime(messages, nullptr);
    Playback playback(state, files, runtime.services());
    DialogPrompts prompts;
    SystemDesktopOpener opener;
    const EditorServices services{state, playback, files, settings, prompts, opener, messages};

    CQuorvelDlg editor(services, CQuorvelDlg::Mode::Main, arguments[1]);
    // An empty path after construction is the sign that the project was not loaded; stopping here
    // keeps such a window out of the manual.
    if (state.current.ProjectPath.isEmpty()) {
        err << "vorlent-editor-shot: " << arguments[1] << " cannot be read\n";
        return 1;
    }
    editor.show();
    // No exec() follows, so the events that come with show() are handled by hand before the grab.
    QCoreApplication::processEvents();
    // Naming the format makes the file a PNG whatever the extension of the output path.
    if (!editor.grab().toImage().save(arguments[2], "PNG")) {
        err << "vorlent-editor-shot: " << arguments[2] << " cannot be written\n";
        return 1;
    }
    return 0;
}
