// The preview beside the editor on a desktop with a window manager: it opens above the editor
// and stays there when the user works in the editor, as a tool window of the editor does.
#include "presentation/presentationrig.h"
#include "support/windowmanager.h"
#include "support/x11requirements.h"
#include "support/xdotool.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kWaitMs = 20000;

// The managed windows from bottom to top, as the window manager stacks them.
QList<qulonglong> StackedWindows()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    if (!xprop.waitForFinished(10000))
        return {};
    QList<qulonglong> windows;
    const QString line = QString::fromLatin1(xprop.readAllStandardOutput());
    static const QRegularExpression hexId(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch &match : hexId.globalMatch(line))
        windows.append(match.captured().toULongLong(nullptr, 16));
    return windows;
}

bool Above(const QString &upper, const QString &lower)
{
    const QList<qulonglong> stack = StackedWindows();
    const qsizetype upperAt = stack.indexOf(upper.toULongLong());
    const qsizetype lowerAt = stack.indexOf(lower.toULongLong());
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

QString ShownWindow(const QString &titlePattern)
{
    return Xdotool({"search", "--onlyvisible", "--name", titlePattern}).section(u'\n', 0, 0);
}

} // namespace

class TestX11PreviewStacking : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    WindowManager m_windowManager;
    QProcess m_vorlent;

    QString writeProject()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.Titel = QStringLiteral("Stapel");
        project.SerieRemoteToestaan = 1;
        rig.setFile(0, QStringLiteral("/shows/first.pdf"));
        project.ProjectPath = m_folder.filePath(QStringLiteral("stapel.vrl"));
        SaveProject(project, rig.files);
        return project.ProjectPath;
    }

private slots:
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({"xdotool", "xprop", "openbox"});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY2(m_windowManager.start(m_folder.filePath(QStringLiteral("openbox"))),
                 qPrintable(m_windowManager.failure()));
    }

    void cleanupTestCase()
    {
        m_vorlent.kill();
        m_vorlent.waitForFinished();
    }

    void thePreviewStaysAboveTheEditor()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")));
        environment.insert("LANGUAGE", "en");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        m_vorlent.setProcessEnvironment(environment);
        m_vorlent.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), {"-e", writeProject()});
        QString editor;
        QVERIFY(QTest::qWaitFor([&] { return !(editor = ShownWindow("stapel.vrl")).isEmpty(); },
                                kWaitMs));
        QVERIFY(RunXdotool({"windowactivate", "--sync", editor}).succeeded);
        QVERIFY(RunXdotool({"key", "alt+v"}).succeeded); // "Pre&view of the presentation screen"
        QString preview;
        QVERIFY(QTest::qWaitFor([&] { return !(preview = ShownWindow("^Vorlent$")).isEmpty(); },
                                kWaitMs));
        QVERIFY(QTest::qWaitFor([&] { return Above(preview, editor); }, kWaitMs));

        // The user goes back to the editor, as a click on it does; openbox raises a window in
        // the same step that makes it the active one.
        QVERIFY(RunXdotool({"windowactivate", "--sync", editor}).succeeded);
        QVERIFY(Above(preview, editor));
    }
};

QTEST_GUILESS_MAIN(TestX11PreviewStacking)
#include "tst_x11_previewstacking.moc"
