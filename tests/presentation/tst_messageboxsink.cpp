#include "presentation/messageboxsink.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(MessageSink::Kind)

class TestMessageBoxSink : public QObject
{
    Q_OBJECT

    // Shows the message and answers the box it opens; what the box was opened over.
    static QWidget *boxOpenedOver(MessageBoxSink &sink, MessageSink::Kind kind, bool *seen)
    {
        QPointer<QWidget> over;
        *seen = false;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            *seen = box->text() == QStringLiteral("Error writing the file");
            over = box->parentWidget();
            box->done(QMessageBox::Ok);
        });
        answer.start();
        sink.showMessage(kind, QStringLiteral("Error writing the file"));
        return over;
    }

private slots:
    void theBoxGoesOverTheWindowTheUserLooksAt_data()
    {
        QTest::addColumn<bool>("sinkHasWindow");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<MessageSink::Kind>("kind");
        using Kind = MessageSink::Kind;
        // The editor opened over the presentation, which saves through the sink of the run.
        QTest::newRow("a dialog open, the sink knows no window") << false << true << Kind::Error;
        // The presentation's own box, while the editor is open over it.
        QTest::newRow("a dialog open over the sink's window") << true << true << Kind::Warning;
        QTest::newRow("the sink's window alone") << true << false << Kind::Information;
    }

    void theBoxGoesOverTheWindowTheUserLooksAt()
    {
        QFETCH(bool, sinkHasWindow);
        QFETCH(bool, dialogOpen);
        QFETCH(MessageSink::Kind, kind);
        QWidget presentation;
        presentation.show();
        QVERIFY(QTest::qWaitForWindowExposed(&presentation));
        QDialog editor(&presentation);
        editor.setModal(true);
        if (dialogOpen) {
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
        }
        MessageBoxSink sink(sinkHasWindow ? &presentation : nullptr);
        bool seen = false;
        QWidget *over = boxOpenedOver(sink, kind, &seen);
        QVERIFY(seen);
        QCOMPARE(over, dialogOpen ? static_cast<QWidget *>(&editor) : &presentation);
    }

    // A window given to the sink that has gone since is no parent: the box still comes.
    void aWindowThatWentLeavesTheBoxWithoutParent()
    {
        auto window = std::make_unique<QWidget>();
        MessageBoxSink sink(window.get());
        window.reset();
        bool seen = false;
        QCOMPARE(boxOpenedOver(sink, MessageSink::Kind::Error, &seen), nullptr);
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestMessageBoxSink)
#include "tst_messageboxsink.moc"
