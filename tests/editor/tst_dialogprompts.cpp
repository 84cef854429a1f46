// The editor's questions as the user meets them: Qt's buttons speak the user's language, and
// their Alt keys answer.
#include "app/immediatemnemonics.h"
#include "editor/editorprompts.h"
#include "project/uitranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// addColumn and QFETCH carry their values by metatype, so both enums used as columns are declared
// to it here.
Q_DECLARE_METATYPE(UiLanguage)
Q_DECLARE_METATYPE(EditorPrompts::Answer)

class TestDialogPrompts : public QObject
{
    Q_OBJECT

private slots:
    // The filter sits on the application, so it sees the key events of each message box, which the
    // test never creates itself.
    void initTestCase() { qApp->installEventFilter(&m_mnemonics); }

    void questionButtonsInTheUsersLanguage_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<bool>("withQtTranslations");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QChar>("altKey");
        QTest::addColumn<EditorPrompts::Answer>("answer");
        QTest::newRow("en") << UiLanguage::English << true << QStringList{"&Yes", "&No", "Cancel"}
                            << QChar(u'y') << EditorPrompts::Answer::Yes;
        QTest::newRow("nl yes") << UiLanguage::Dutch << true
                                << QStringList{"&Ja", "&Nee", "Annuleren"} << QChar(u'j')
                                << EditorPrompts::Answer::Yes;
        // The other Dutch row answers with j; this one shows that the answer follows the key and
        // not the default button.
        QTest::newRow("nl no") << UiLanguage::Dutch << true
                               << QStringList{"&Ja", "&Nee", "Annuleren"} << QChar(u'n')
                               << EditorPrompts::Answer::No;
        QTest::newRow("de") << UiLanguage::German << true
                            << QStringList{"&Ja", "&Nein", "Abbrechen"} << QChar(u'j')
                            << EditorPrompts::Answer::Yes;
        // A machine without Qt's translations: English buttons, and the question still works.
        QTest::newRow("nl without Qt's translations")
            << UiLanguage::Dutch << false << QStringList{"&Yes", "&No", "Cancel"} << QChar(u'y')
            << EditorPrompts::Answer::Yes;
    }

    void questionButtonsInTheUsersLanguage()
    {
        QFETCH(UiLanguage, language);
        QFETCH(bool, withQtTranslations);
        QFETCH(QStringList, buttons);
        QFETCH(QChar, altKey);
        QFETCH(EditorPrompts::Answer, answer);
        // An empty folder stands in for Qt's translations, so nothing is found there and the
        // buttons keep their English texts.
        const QTemporaryDir noTranslations;
        const UiTranslation translation(
            language, withQtTranslations ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                         : noTranslations.path());

        QStringList shown;
        int waits = 0;
        QTimer answering;
        answering.setInterval(10);
        // The question blocks until it is answered, so this timer answers from inside the box's
        // own event loop.
        connect(&answering, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow()) {
                // At 10 ms a tick, 500 ticks are about five seconds. Ticks without a box count
                // too, but rejecting has to wait for one.
                if (++waits > 500 && box)
                    box->reject(); // never became active: the test fails on the texts
                return;
            }
            // Stopped before the key is sent, so a later tick cannot append the texts a second
            // time.
            answering.stop();
            for (const QAbstractButton *button : box->buttons())
                shown.append(button->text());
            QTest::keyClick(box, altKey.toLatin1(), Qt::AltModifier);
        });
        // Must run before askYesNoCancel, which returns only once the box is closed.
        answering.start();
        DialogPrompts prompts;
        const EditorPrompts::Answer given =
            prompts.askYesNoCancel(nullptr, QStringLiteral("Save the changes?"));

        // The order of the buttons differs per platform, so both lists are sorted and only the
        // texts count.
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
        QCOMPARE(given, answer);
    }

private:
    ImmediateMnemonics m_mnemonics;
};

QTEST_MAIN(TestDialogPrompts)
#include "tst_dialogprompts.moc"
