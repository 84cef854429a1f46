/*
 * Decides where a message ends up by passing the same text through the sink with different hosts
 * and looking at three recorders: boxes, editor notices and presenter notes. The sink gets its
 * boxes when it is made and its hosts later, through follow, and must also work with no hosts at
 * all. The host structure is filled in before the sink follows it, and a null pointer in it stands
 * for a window that is not there.
 */
#include "playback/presentingmessagesink.h"
#include "playback/serieshosts.h"

#include "support/recordingmessagesink.h"

#include <QTest>

Q_DECLARE_METATYPE(MessageSink::Kind)

namespace {

// Keeps the notices and ignores the other calls, so a message sent to the editor can be told from
// one sent elsewhere.
class NotingEditor : public EditorHost
{
public:
    void reloadFromProject() override {}
    void selectStartedSeries(int) override {}
    void showNotice(const QString &text) override { notices.append(text); }
    QStringList notices;
};

class NotingPresentation : public PresentationHost
{
public:
    void LeaveLevel(int) override {}
    void startCaptureTimer(int) override {}
    void startHideTimer() override {}
    // Answers from the same flag as holdsTheAudience, so in these tests a presentation that does
    // not hold the audience is not shown either.
    bool isScreenShown() const override { return holds; }
    bool holdsTheAudience() const override { return holds; }
    void showPresenterNote(const QString &text) override { notes.append(text); }
    void repaintScreen() override {}
    bool holds = true;
    QStringList notes;
};

} // namespace

class TestPresentingMessageSink : public QObject
{
    Q_OBJECT

private slots:
    // Where a message goes: a box while no presentation holds the audience and for what the
    // presenter asked to see; else the editor's status line, or the note.
    void whereAMessageGoes_data()
    {
        QTest::addColumn<bool>("presentation");
        QTest::addColumn<bool>("holdsTheAudience");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<MessageSink::Kind>("kind");
        QTest::addColumn<QString>("goesTo");
        using Kind = MessageSink::Kind;
        QTest::newRow("no presentation") << false << false << true << Kind::Error << "box";
        QTest::newRow("presentation hidden by the user")
            << true << false << true << Kind::Error << "box";
        QTest::newRow("presenting with the editor")
            << true << true << true << Kind::Error << "status line";
        // This row and the next have the same hosts and differ in kind alone: the warning becomes
        // a note, the information a box.
        QTest::newRow("presenting without an editor")
            << true << true << false << Kind::Warning << "note";
        QTest::newRow("information the presenter asked for")
            << true << true << false << Kind::Information << "box";
    }
    void whereAMessageGoes()
    {
        QFETCH(bool, presentation);
        QFETCH(bool, holdsTheAudience);
        QFETCH(bool, editor);
        QFETCH(MessageSink::Kind, kind);
        QFETCH(QString, goesTo);

        RecordingMessageSink boxes;
        NotingEditor editorHost;
        NotingPresentation presentationHost;
        presentationHost.holds = holdsTheAudience;
        // Declared before the sink, as are the hosts it points to, so they are still there when
        // the sink is destroyed.
        SeriesHosts hosts;
        hosts.editor = editor ? &editorHost : nullptr;
        hosts.presentation = presentation ? &presentationHost : nullptr;
        PresentingMessageSink sink(boxes);
        sink.follow(&hosts);

        // The line break tells the places apart: the status line gets a space instead, while box
        // and note keep the text as it is.
        const QString text = QStringLiteral("The file \"a.mp4\" cannot be found.\nLook again.");
        sink.showMessage(kind, text);
        // All three recorders are compared in each row, so a message that appears in two places
        // fails as well as one that is lost.
        QCOMPARE(boxes.messages, goesTo == "box" ? QStringList{text} : QStringList());
        QCOMPARE(editorHost.notices, goesTo == "status line"
                                         ? QStringList{QStringLiteral(
                                               "The file \"a.mp4\" cannot be found. Look again.")}
                                         : QStringList());
        QCOMPARE(presentationHost.notes, goesTo == "note" ? QStringList{text} : QStringList());
    }

    void withoutWindowsEverythingIsABox()
    {
        RecordingMessageSink boxes;
        PresentingMessageSink sink(boxes);
        // Sent before follow was ever called; the box recorder must get it all the same.
        sink.showMessage(MessageSink::Kind::Error, QStringLiteral("one"));
        SeriesHosts hosts;
        sink.follow(&hosts);
        sink.follow(nullptr); // the windows are gone
        sink.showMessage(MessageSink::Kind::Error, QStringLiteral("two"));
        QCOMPARE(boxes.messages, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    }
};

QTEST_GUILESS_MAIN(TestPresentingMessageSink)
#include "tst_presentingmessagesink.moc"
