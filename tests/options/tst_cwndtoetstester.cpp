// The key capture panel: the first key press is the result, a click cancels, and the keys the
// desktop keeps for itself are not taken.
#include "options/cwndtoetstester.h"

#include <QTest>

// Drives a real capture panel through its public calls and reads the outcome from two places:
// whether it is still visible, and CapturedKey. CaptureKey shows the panel over a rectangle and
// starts the wait. A taken key then hides it and leaves a code, a cancel hides it and leaves 0,
// and an ignored input leaves it showing with 0. The drawing test needs no shown panel, because
// renderPanel is static and returns an image whose pixels can be read.
class TestCWndToetsTester : public QObject
{
    Q_OBJECT

private:
    const QRect m_target{100, 80, 420, 300};

private slots:
    void firstKeyPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("captured");
        QTest::addColumn<quint32>("code");

        // Typed as the flags type on purpose: a bare Qt::NoModifier is an enumerator of another
        // type, which QTest would refuse for this column.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("letter") << int(Qt::Key_A) << none << true << 65u;
        QTest::newRow("escape is captured, not a cancel")
            << int(Qt::Key_Escape) << none << true << 27u;
        // The expected codes are not Qt's key values. A letter happens to agree (Qt::Key_A is 65),
        // but Page Down must come out as 34, so the panel has to translate.
        QTest::newRow("page down of a remote") << int(Qt::Key_PageDown) << none << true << 34u;
        // A QWidget normally spends Tab on moving the focus before keyPressEvent sees it, so this
        // row fails if the panel leaves that default in place.
        QTest::newRow("tab does not move the focus") << int(Qt::Key_Tab) << none << true << 9u;
        QTest::newRow("shift+f5") << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << true << 116u;
        QTest::newRow("alt+a is the desktop's")
            << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << false << 0u;
        QTest::newRow("f10 is the desktop's") << int(Qt::Key_F10) << none << false << 0u;
        QTest::newRow("a key without a code") << int(Qt::Key_Dead_Grave) << none << false << 0u;
    }

    void firstKeyPress()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, captured);
        QFETCH(quint32, code);

        CWndToetsTester panel;
        panel.CaptureKey(m_target);
        QVERIFY(panel.isVisible());
        // Click sends a press and a release, with empty text, so the key and modifiers must be
        // enough. QTest also presses the modifier key itself first: Shift+F5 gives 116 only if the
        // lone Shift before it is not taken.
        QTest::sendKeyEvent(QTest::Click, &panel, Qt::Key(key), QString(), modifiers);
        QCOMPARE(panel.isVisible(), !captured);
        QCOMPARE(panel.CapturedKey, code);
        // A key it did not take leaves it waiting for the next one.
        if (!captured) {
            QTest::keyClick(&panel, Qt::Key_B);
            QCOMPARE(panel.CapturedKey, 66u);
        }
    }

    void clickCancels_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("cancels");
        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << true;
        QTest::newRow("middle") << Qt::MiddleButton << false;
    }

    void clickCancels()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, cancels);

        CWndToetsTester panel;
        panel.CaptureKey(m_target);
        // The point is in the panel's own coordinates, well inside its 420 by 300 area.
        QTest::mouseClick(&panel, button, {}, QPoint(50, 50));
        QCOMPARE(panel.isVisible(), !cancels);
        // Holds for the middle button too: the panel stays open, but a click never yields a code.
        QCOMPARE(panel.CapturedKey, 0u);
    }

    void eachCaptureStartsAfreshOverItsRectangle()
    {
        CWndToetsTester panel;
        panel.CaptureKey(m_target);
        QCOMPARE(panel.geometry(), m_target);
        QTest::keyClick(&panel, Qt::Key_X);
        QCOMPARE(panel.CapturedKey, 88u);

        // Differs from the first rectangle in position and size, so the panel must both move and
        // resize. The earlier 88 must also be gone before a key arrives, or a later cancel would
        // read as that key.
        const QRect elsewhere(300, 200, 200, 150);
        panel.CaptureKey(elsewhere);
        QCOMPARE(panel.CapturedKey, 0u);
        QCOMPARE(panel.geometry(), elsewhere);
        QVERIFY(panel.isVisible());
    }

    void closedFromOutsideIsACancelAndCapturesAgain()
    {
        CWndToetsTester panel;
        panel.CaptureKey(m_target);
        QVERIFY(panel.close());
        QVERIFY(!panel.isVisible());
        QCOMPARE(panel.CapturedKey, 0u);

        panel.CaptureKey(m_target);
        QVERIFY(panel.isVisible());
        QTest::keyClick(&panel, Qt::Key_PageUp);
        QVERIFY(!panel.isVisible());
        QCOMPARE(panel.CapturedKey, 33u);
    }

    // A grey frame with its diagonals, hidden by a black ellipse except in the corners, and the
    // prompt in light grey in the middle.
    void panelDrawing()
    {
        // The points below depend on this size. The diagonal follows y = 0.75x, so it passes (40,
        // 30) and (120, 90). For an ellipse filling the image, the first gives 0.64 + 0.64 = 1.28,
        // outside, and the second 0.16 + 0.16 = 0.32, inside.
        const QSize size(400, 300);
        QFont font;
        font.setPixelSize(16);
        const QImage image =
            CWndToetsTester::renderPanel(size, QStringLiteral("Druk op een toets"), font);
        const QRgb frame = qRgb(150, 150, 150);
        const QRgb black = qRgb(0, 0, 0);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixel(2, 150), frame);   // left edge of the frame
        QCOMPARE(image.pixel(397, 150), frame); // right edge
        QCOMPARE(image.pixel(40, 30), frame);   // a diagonal, in its corner
        QCOMPARE(image.pixel(360, 30), frame);  // the other diagonal
        QCOMPARE(image.pixel(120, 90), black);  // a diagonal inside the ellipse
        QCOMPARE(image.pixel(200, 40), black);  // inside, above the text
        // Glyph shapes depend on the installed font, so one exact match anywhere in the central
        // strip is enough. Blended edge pixels do not count.
        bool prompt = false;
        for (int x = 100; x < 300 && !prompt; ++x) {
            for (int y = 140; y < 160 && !prompt; ++y)
                prompt = image.pixel(x, y) == qRgb(200, 200, 200);
        }
        QVERIFY(prompt);
    }
};

QTEST_MAIN(TestCWndToetsTester)
#include "tst_cwndtoetstester.moc"
