#include "app/cquorvelapp.h"

#include "app/commandline.h"
#include "app/consolemessagesink.h"
#include "app/immediatemnemonics.h"
#include "app/consoleprogress.h"
#include "app/presentationonlyway.h"
#include "app/runningorderreport.h"
#include "app/runtimeservices.h"
#include "editor/cquorveldlg.h"
#include "editor/editoricons.h"
#include "editor/editorprompts.h"
#include "evening/eveningcheck.h"
#include "evening/eveningcheckreport.h"
#include "evening/eveningpacker.h"
#include "media/blackscreen.h"
#include "media/cmonitors.h"
#include "media/cpicture.h"
#include "media/cwndafbeelding.h"
#include "platform/desktopopener.h"
#include "platform/fontconfigwarmup.h"
#include "platform/keyboardstate.h"
#include "platform/logging.h"
#include "platform/terminationsignals.h"
#include "platform/waylandplugin.h"
#include "playback/newproject.h"
#include "playback/playback.h"
#include "playback/presentingmessagesink.h"
#include "presentation/messageboxsink.h"
#include "presentation/pngexport.h"
#include "project/projectfile.h"
#include "project/uitranslation.h"
#include "project/version.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

constexpr std::chrono::seconds kWindowIconDelay{1};

constexpr const char *kWaylandPluginMissing = QT_TRANSLATE_NOOP(
    "CQuorvelApp", "Qt's Wayland plug-in is not installed (package qt6-wayland): Vorlent runs "
                   "through Xwayland, where the presentation may not reach the projector.");

QString tr(const char *text)
{
    return QCoreApplication::translate("CQuorvelApp", text);
}

// The command-line tools end with 2 for a project they cannot read, as their help says; the
// ways of working with windows end with 1, the status of any failed start.
constexpr int kToolProjectUnreadable = 2;
constexpr int kWindowsProjectUnreadable = 1;

int ReportUnreadableProject(QTextStream &err, const QString &path, int exitStatus)
{
    err << tr("vorlent: the project %1 cannot be read.").arg(path) << '\n';
    err.flush();
    return exitStatus;
}

// The kind of application is chosen from the raw command line, before Qt takes its own options
// out of the list: what answers on the terminal (the help, a wrong option, the tools) needs no
// display, and without one a window program cannot even start.
enum class AppKind
{
    Console,
    Gui,
    Widgets
};

AppKind appKindFor(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    switch (ParseCommandLine(arguments).action) {
    case CommandLine::Action::Run:
        return AppKind::Widgets;
    case CommandLine::Action::RenderPng:
        return AppKind::Gui;
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
    case CommandLine::Action::Check:
    case CommandLine::Action::Pack:
    case CommandLine::Action::Report:
    case CommandLine::Action::Error:
        break;
    }
    return AppKind::Console;
}

// argc comes by reference because Qt keeps that reference as long as the application lives; the
// variable must therefore outlive the returned object.
std::unique_ptr<QCoreApplication> createApplication(AppKind kind, int &argc, char *argv[])
{
    switch (kind) {
    case AppKind::Console:
        return std::make_unique<QCoreApplication>(argc, argv);
    case AppKind::Gui:
        // An export needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // This constructor picks the platform, so the variable has to be set before it. A platform
        // already set in the environment is kept.
        return std::make_unique<QGuiApplication>(argc, argv);
    case AppKind::Widgets:
        break;
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    // The desktop entry's name lets a Wayland dock show the program's icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("nl.tolvane.Vorlent"));
    // Drawing the icon loads the SVG engine and renders it at every size the window manager may
    // ask for: a few milliseconds the first frame of the evening need not wait for. The window
    // manager takes an icon that comes later as well; the editor sets its own at once.
    QTimer::singleShot(kWindowIconDelay, application.get(),
                       [] { QApplication::setWindowIcon(editorIcon(EditorIcon::Application)); });
    // The application is the filter's parent and deletes it.
    application->installEventFilter(new ImmediateMnemonics(application.get()));
    return application;
}

// Gives 0 when there is no screen, which fileEnvironment takes as "convert no pixel margins".
int primaryScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

// What either way of working needs while it runs: the image viewer, the black screen, the
// playing parts and what the editor (also the one nested over a presentation) works with. The
// messages follow its windows while they exist.
struct RunContext
{
    RunContext(AppState &state, ProjectFileEnvironment &files, MachineSettings &settings,
               PresentingMessageSink &messages)
        : messages(messages), viewer(state.current), runtime(messages, &viewer, &blackScreen),
          playback(state, files, runtime.services()), services{state,   playback, files,   settings,
                                                               prompts, opener,   messages}
    {
        viewer.setBlanker(&blackScreen);
        messages.follow(&playback.hosts);
    }
    ~RunContext() { messages.follow(nullptr); }
    RunContext(const RunContext &) = delete;
    RunContext &operator=(const RunContext &) = delete;

    PresentingMessageSink &messages;
    BlackScreen blackScreen;
    // The fields are built in the order they stand here, whatever the initialiser list looks like,
    // and destroyed in reverse. runtime needs the viewer, playback needs runtime's services, and
    // services gathers nearly all of them, so it must stay last.
    CWndAfbeelding viewer;
    RuntimeServices runtime;
    Playback playback;
    DialogPrompts prompts;
    SystemDesktopOpener opener;
    EditorServices services;
};

} // namespace

// The settings go by the executable's name without folder and last suffix: "/opt/vorlent" gives
// "vorlent". The paths must be set before NewProject, which reads them. The current project and
// its saved copy start out equal.
CQuorvelApp::CQuorvelApp(const QString &executablePath, std::span<const PixelRect> monitorRects)
    : m_settings(QFileInfo(executablePath).completeBaseName())
{
    m_state.paths = AppPaths::forExecutable(executablePath);
    m_state.current = NewProject(m_state.paths, monitorRects);
    m_state.saved = m_state.current;
}

// The width differs per caller: 0 for checking and packing, the picture's width for an export, the
// primary screen's width for a run with windows.
ProjectFileEnvironment CQuorvelApp::fileEnvironment(MessageSink &messages, int screenWidth)
{
    return {m_settings, messages, screenWidth, m_state.paths.defaultProjectPath};
}

// A relative path is resolved against the working directory, so "a.vrl" started from /home/x loads
// /home/x/a.vrl. The current project and the saved copy are both passed on for filling.
bool CQuorvelApp::loadProject(const QString &path, ProjectFileEnvironment &files)
{
    return LoadProject(QFileInfo(path).absoluteFilePath(), m_state.current, m_state.saved, true,
                       files);
}

int CQuorvelApp::runCheck(const QString &projectPath, QTextStream &out, QTextStream &err)
{
    ConsoleMessageSink messages(err);
    // Margins in pixels are converted only where a screen can be measured.
    ProjectFileEnvironment files = fileEnvironment(messages, 0);
    if (!loadProject(projectPath, files)) {
        return ReportUnreadableProject(err, projectPath, kToolProjectUnreadable);
    }
    return printCheck(m_state.current, out);
}

int CQuorvelApp::printCheck(const VorlentDataset &project, QTextStream &out)
{
    const QList<CheckedSeries> checks = EveningCheck(m_settings).check(project);
    out << EveningCheckReport(checks);
    out.flush();
    // The status follows from the counted problems, not from the report's text.
    return ProblemCount(checks) == 0 ? 0 : 1;
}

int CQuorvelApp::runPack(const CommandLine &line, QTextStream &out, QTextStream &err)
{
    ConsoleMessageSink messages(err);
    ProjectFileEnvironment files = fileEnvironment(messages, 0);
    if (!loadProject(line.file, files)) {
        return ReportUnreadableProject(err, line.file, kToolProjectUnreadable);
    }
    PackResult packed;
    {
        ConsoleProgress progress(err, isatty(STDERR_FILENO) == 1);
        PackOptions options;
        options.force = line.force;
        options.progress = [&progress](qint64 done, qint64 total) {
            progress.update(done, total);
            return true;
        };
        // A received evening may name any file; the folder made is usually handed on.
        options.confirmOutside = [&line, &err](const QStringList &outside) {
            err << tr("These files lie outside the evening's folder and are copied too:") << '\n';
            for (const QString &file : outside)
                err << "  " << QDir::toNativeSeparators(file) << '\n';
            if (line.yes) {
                err.flush();
                return true;
            }
            if (isatty(STDIN_FILENO) != 1) {
                err << tr("vorlent: add --yes to copy them without being asked.") << '\n';
                err.flush();
                return false;
            }
            err << tr("Copy them? [y/N] ");
            err.flush();
            QTextStream in(stdin);
            const QString answer = in.readLine().trimmed().toLower();
            return answer == QLatin1String("y") || answer == tr("y");
        };
        packed = EveningPacker(m_settings).pack(m_state.current, line.outputPath, options);
    }
    if (packed.outcome != PackResult::Outcome::Packed) {
        err << "vorlent: " << packed.message << '\n';
        err.flush();
        return 1;
    }
    out << tr("The evening is packed in %1. The copy checked:")
               .arg(QDir::toNativeSeparators(QFileInfo(packed.projectPath).absolutePath()))
        << '\n';
    if (!loadProject(packed.projectPath, files)) {
        return ReportUnreadableProject(err, packed.projectPath, kToolProjectUnreadable);
    }
    return printCheck(m_state.current, out);
}

int CQuorvelApp::main(int argc, char *argv[])
{
    const AppKind kind = appKindFor(argc, argv);
    std::optional<FontConfigWarmUp> fonts;
    if (kind == AppKind::Widgets)
        fonts.emplace();
    const std::unique_ptr<QCoreApplication> application = createApplication(kind, argc, argv);
    CPicture::AllowCameraSizedPictures();
    QCoreApplication::setApplicationName(QStringLiteral("Vorlent"));
    QCoreApplication::setApplicationVersion(VersionPlainText());
    const UiTranslation translation(Texts::languageForUiLanguages(QLocale::system().uiLanguages()));

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const CommandLine line = ParseCommandLine(QCoreApplication::arguments().mid(1));

    switch (line.action) {
    case CommandLine::Action::Help:
        out << CommandLineUsage(programName)
            << CommandLineManualHint(
                   AppPaths::forExecutable(QCoreApplication::applicationFilePath()));
        return 0;
    case CommandLine::Action::Version:
        out << "Vorlent " << VersionPlainText() << '\n' << CommandLineLicence();
        return 0;
    case CommandLine::Action::Error:
        err << "vorlent: " << line.error << '\n' << CommandLineUsage(programName);
        return 2;
    case CommandLine::Action::Check: {
        CQuorvelApp app(QCoreApplication::applicationFilePath(), {});
        return app.runCheck(line.file, out, err);
    }
    case CommandLine::Action::Pack: {
        CQuorvelApp app(QCoreApplication::applicationFilePath(), {});
        return app.runPack(line, out, err);
    }
    case CommandLine::Action::Report:
        return PrintRunningOrder(QFileInfo(line.file).absoluteFilePath(), line.report,
                                 RunningOrderFolder(), out, err);
    case CommandLine::Action::RenderPng:
    case CommandLine::Action::Run:
        break;
    }

    if (line.action == CommandLine::Action::RenderPng) {
        CQuorvelApp app(QCoreApplication::applicationFilePath(), CMonitors().rects());
        return app.runRenderPng(line, err);
    }
    // Ended from outside during a show (a logout, Ctrl+C in the terminal): every loop ends, the
    // windows close without saving, and the shows end as the run's services go.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested,
                     [](int signalNumber) { QCoreApplication::exit(128 + signalNumber); });
    int result = 0;
    {
        CQuorvelApp app(QCoreApplication::applicationFilePath(), CMonitors().rects());
        result = app.runInteractive(line, err);
    }
    termination.endByReceivedSignal();
    return result;
}

int CQuorvelApp::runRenderPng(const CommandLine &line, QTextStream &err)
{
    ConsoleMessageSink messages(err);
    // The picture stands for the primary monitor: old pixel margins are measured against its
    // width, not against the made-up screen of a headless run.
    ProjectFileEnvironment files = fileEnvironment(messages, line.size.width());
    if (!loadProject(line.file, files)) {
        return ReportUnreadableProject(err, line.file, kToolProjectUnreadable);
    }
    QString error;
    QString note;
    if (!ExportPresentationPng(m_state.current, line.outputPath, line.size, &error, &note)) {
        err << "vorlent: " << error << '\n';
        return 1;
    }
    if (!note.isEmpty())
        err << "vorlent: " << note << '\n';
    return 0;
}

int CQuorvelApp::runInteractive(const CommandLine &line, QTextStream &err)
{
    const bool waylandPluginMissing = WaylandPluginMissing(CurrentWaylandPluginFacts());
    if (waylandPluginMissing)
        qCWarning(lcPlatform).noquote() << kWaylandPluginMissing;
    const SystemKeyboardState keyboard;
    const StartupDecision start = DecideStartup(line, keyboard, m_state.paths.defaultProjectPath);
    // What the load must tell (old pixel margins) appears as a message box before the screen.
    MessageBoxSink boxes;
    PresentingMessageSink messages(boxes);
    ProjectFileEnvironment files = fileEnvironment(messages, primaryScreenWidth());
    if (start.way == StartupDecision::Way::Editor)
        return runEditor(start, messages, files, waylandPluginMissing);

    if (!loadProject(start.file, files)) {
        return ReportUnreadableProject(err, start.file, kWindowsProjectUnreadable);
    }
    RunContext run(m_state, files, m_settings, messages);
    RunPresentationOnlyWithEditor(run.services, m_state.current.ProjectPath);
    return 0;
}

int CQuorvelApp::runEditor(const StartupDecision &start, PresentingMessageSink &messages,
                           ProjectFileEnvironment &files, bool waylandPluginMissing)
{
    m_state.current.AutoPresent = start.autoPresent ? 1 : 0;
    m_state.current.OpenInEditor = start.openInEditor ? 1 : 0;
    RunContext run(m_state, files, m_settings, messages);
    CQuorvelDlg editor(run.services, CQuorvelDlg::Mode::Main, start.file);
    if (waylandPluginMissing)
        editor.showNotice(tr(kWaylandPluginMissing));
    editor.exec();
    return 0;
}
