// When a window just shown asks for the keyboard, and what it does when the desktop keeps
// the keyboard elsewhere.
#include "media/activationwhendrawn.h"
#include "media/keyboardhint.h"
#include "project/uitranslation.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace {

// A desktop that grants or passes over our requests as the test says, and counts them.
class Desktop : public ActivationWhenDrawn
{
public:
    // The compositor answers at once: the test runs each timer as soon as it is armed.
    Desktop(QWidget &window, ActivationWhenDrawn::Desktop kind)
        : ActivationWhenDrawn(window, kind, std::chrono::milliseconds(0)), m_window(window)
    {
    }

    bool grantsRequests = true;
    bool compositorFocuses = false;
    bool qtHearsOfTheFocus = true; // false: the keys come before Qt counts the window active
    int requests = 0;
    int compositorAsked = 0;

protected:
    void askForKeyboard() override
    {
        ++requests;
        if (grantsRequests)
            giveTheKeyboard();
    }
    bool focusThroughCompositor() override
    {
        ++compositorAsked;
        if (compositorFocuses && qtHearsOfTheFocus)
            giveTheKeyboard();
        return compositorFocuses;
    }

private:
    // The compositor's answer is there before the next timer runs.
    void giveTheKeyboard()
    {
        m_window.activateWindow();
        QVERIFY(QTest::qWaitFor([this] { return m_window.isActiveWindow(); }, 5000));
    }

    QWidget &m_window;
};

// Another window of ours that has the keyboard, as the editor has it on the laptop.
struct KeyboardElsewhere
{
    KeyboardElsewhere()
    {
        window.show();
        window.activateWindow();
    }
    QWidget window;
};

// Shown, with the keyboard still on the editor: as a compositor that does not hand it over.
void showWithoutTheKeyboard(QWidget &window, KeyboardElsewhere &editor)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    editor.window.activateWindow();
    QTRY_VERIFY(!window.isActiveWindow());
}

// Runs what is due now: the zero timers, one step of the activation at each round.
void RunDueTimers()
{
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
}

} // namespace

class TestActivationWhenDrawn : public QObject
{
    Q_OBJECT

private slots:
    void onWaylandTheRequestWaitsForTheFirstFrame()
    {
        KeyboardElsewhere editor;
        QWidget window;
        Desktop desktop(window, ActivationWhenDrawn::Desktop::Wayland);
        desktop.grantsRequests = false;
        desktop.request();
        QCOMPARE(desktop.requests, 0);
        // A frame drawn before the surface is exposed waits in Qt; asking then would be lost.
        desktop.frameDrawn();
        RunDueTimers();
        QCOMPARE(desktop.requests, 0);
        showWithoutTheKeyboard(window, editor);
        // Still in the paint: the frame has not reached the compositor yet.
        desktop.frameDrawn();
        QCOMPARE(desktop.requests, 0);
        RunDueTimers();
        QCOMPARE(desktop.requests, 1);
        // Later frames ask nothing more.
        desktop.frameDrawn();
        RunDueTimers();
        QCOMPARE(desktop.requests, 1);
    }

    void onX11TheRequestIsMadeAtOnceAndAgainWhenDrawn()
    {
        KeyboardElsewhere editor;
        QWidget window;
        Desktop desktop(window, ActivationWhenDrawn::Desktop::X11);
        desktop.grantsRequests = false;
        desktop.request();
        QCOMPARE(desktop.requests, 1);
        desktop.frameDrawn();
        QCOMPARE(desktop.requests, 2);
    }

    void whereTheDesktopKeepsTheKeyboardTheNextWayIsTried_data()
    {
        QTest::addColumn<bool>("grantsRequests");
        QTest::addColumn<bool>("compositorFocuses");
        QTest::addColumn<int>("compositorAsked");
        QTest::addColumn<bool>("qtHearsOfTheFocus");
        QTest::addColumn<bool>("hintShown");
        QTest::newRow("the request is granted") << true << false << 0 << true << false;
        QTest::newRow("sway focuses through its IPC") << false << true << 1 << true << false;
        QTest::newRow("sway focuses before Qt hears of it") << false << true << 1 << false << false;
        QTest::newRow("nothing gives the keyboard") << false << false << 1 << true << true;
    }
    void whereTheDesktopKeepsTheKeyboardTheNextWayIsTried()
    {
        QFETCH(bool, grantsRequests);
        QFETCH(bool, compositorFocuses);
        QFETCH(int, compositorAsked);
        QFETCH(bool, qtHearsOfTheFocus);
        QFETCH(bool, hintShown);
        KeyboardElsewhere editor;
        QWidget window;
        Desktop desktop(window, ActivationWhenDrawn::Desktop::Wayland);
        desktop.grantsRequests = grantsRequests;
        desktop.compositorFocuses = compositorFocuses;
        desktop.qtHearsOfTheFocus = qtHearsOfTheFocus;
        showWithoutTheKeyboard(window, editor);
        desktop.request();
        desktop.frameDrawn();
        RunDueTimers();
        QVERIFY(desktop.requests > 0);
        QCOMPARE(desktop.compositorAsked, compositorAsked);
        QCOMPARE(desktop.hintShown(), hintShown);
        QCOMPARE(window.isActiveWindow(), !hintShown && qtHearsOfTheFocus);
    }

    void theHintGoesWhenTheWindowGetsTheKeyboard()
    {
        KeyboardElsewhere editor;
        QWidget window;
        Desktop desktop(window, ActivationWhenDrawn::Desktop::Wayland);
        desktop.grantsRequests = false;
        showWithoutTheKeyboard(window, editor);
        desktop.request();
        desktop.frameDrawn();
        QTRY_VERIFY(desktop.hintShown());
        // The presenter clicks on the presentation screen.
        window.activateWindow();
        QTRY_VERIFY(!desktop.hintShown());
    }

    // The remote's keys reach the window: it has the keyboard, whatever Qt counted.
    void aKeyOnTheWindowTakesTheHintAway()
    {
        KeyboardElsewhere editor;
        QWidget window;
        Desktop desktop(window, ActivationWhenDrawn::Desktop::Wayland);
        desktop.grantsRequests = false;
        showWithoutTheKeyboard(window, editor);
        desktop.request();
        desktop.frameDrawn();
        QTRY_VERIFY(desktop.hintShown());
        QTest::keyClick(&window, Qt::Key_PageDown);
        QVERIFY(!desktop.hintShown());
    }

    void theHintGoesWithTheWindow()
    {
        KeyboardElsewhere editor;
        QWidget window;
        Desktop desktop(window, ActivationWhenDrawn::Desktop::Wayland);
        desktop.grantsRequests = false;
        showWithoutTheKeyboard(window, editor);
        desktop.request();
        desktop.frameDrawn();
        QTRY_VERIFY(desktop.hintShown());
        window.hide();
        QVERIFY(!desktop.hintShown());
    }

    void aWindowHiddenBeforeItsFrameAsksNothing()
    {
        QWidget window;
        Desktop desktop(window, ActivationWhenDrawn::Desktop::Wayland);
        window.show();
        desktop.request();
        const int asked = desktop.requests;
        window.hide();
        desktop.frameDrawn();
        RunDueTimers();
        QCOMPARE(desktop.requests, asked);
        QVERIFY(!desktop.hintShown());
    }

    void theHintSpeaksThePresentersLanguage_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("Dutch") << UiLanguage::Dutch << "klik op het presentatiescherm";
        QTest::newRow("German") << UiLanguage::German
                                << "klicken Sie auf den Präsentationsbildschirm";
        QTest::newRow("English") << UiLanguage::English << "click on the presentation screen";
    }
    void theHintSpeaksThePresentersLanguage()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, text);
        const UiTranslation translation(language);
        const KeyboardHint hint;
        QCOMPARE(hint.text(), text);
    }
};

QTEST_MAIN(TestActivationWhenDrawn)
#include "tst_activationwhendrawn.moc"
