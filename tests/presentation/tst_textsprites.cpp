/*
 * Checks that text drawn through the sprite cache lands where QPainter itself would put it, and
 * that the cache keeps only what the last frame used. For placement, the same text is drawn both
 * ways on black images and the bounds of the coloured pixels are compared. For the cache, three
 * small frames are drawn and the number of sprites is counted after each endFrame, the call that
 * ends a frame and lets unused texts go.
 */
#include "presentation/textsprites.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// Returns the smallest rectangle around all pixels that are not pure black, faint edges of
// smoothed letters included. An image without ink gives an empty rectangle.
QRect inkBounds(const QImage &frame)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other, so the
    // first pixel found sets the bounds.
    QRect bounds;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != qRgb(0, 0, 0))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The size is in pixels, so the result does not depend on the screen's resolution. The one flag
// switches on both italic and underline.
QFont pixelFont(int pixels, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setItalic(italic);
    font.setUnderline(italic);
    return font;
}

} // namespace

class TestTextSprites : public QObject
{
    Q_OBJECT

private slots:
    void placedAsThePainterPlacesText_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("styled");
        // Held as int so that combining them gives an int, the type of the flags column.
        const int left = Qt::AlignLeft;
        const int centre = Qt::AlignHCenter;
        const int right = Qt::AlignRight;
        QTest::newRow("left, centred vertically") << (left | Qt::AlignVCenter) << 40 << false;
        QTest::newRow("centred") << (centre | Qt::AlignVCenter) << 40 << false;
        QTest::newRow("right, bottom") << (right | Qt::AlignBottom) << 13 << false;
        QTest::newRow("large italic underlined") << (centre | Qt::AlignVCenter) << 120 << true;
    }

    void placedAsThePainterPlacesText()
    {
        QFETCH(int, flags);
        QFETCH(int, pixels);
        QFETCH(bool, styled);
        const QFont font = pixelFont(pixels, styled);
        const QRect rect(30, 20, 700, 160);
        const QString text = QStringLiteral("Zomer in Noorwegen");

        QImage painted(800, 200, QImage::Format_RGB32);
        painted.fill(Qt::black);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&painted);
            painter.setFont(font);
            painter.setPen(Qt::white);
            // TextDontClip lets letters that stick out of the rectangle be drawn, so the measured
            // bounds show the whole text.
            painter.drawText(rect, flags | Qt::TextSingleLine | Qt::TextDontClip, text);
        }
        QImage sprited(800, 200, QImage::Format_RGB32);
        sprited.fill(Qt::black);
        TextSprites sprites;
        {
            QPainter painter(&sprited);
            sprites.draw(painter, font, Qt::white, rect, Qt::Alignment(flags), text);
        }
        const QRect expected = inkBounds(painted);
        const QRect actual = inkBounds(sprited);
        // Two blank images would have equal bounds, so this makes sure there is something to
        // compare.
        QVERIFY(!expected.isEmpty());
        // Each edge may differ by one pixel, which leaves room for rounding when a ready-made
        // picture is placed at whole pixels.
        QVERIFY2(qAbs(actual.left() - expected.left()) <= 1 &&
                     qAbs(actual.top() - expected.top()) <= 1 &&
                     qAbs(actual.right() - expected.right()) <= 1 &&
                     qAbs(actual.bottom() - expected.bottom()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4 against %5,%6 %7x%8")
                                .arg(actual.x())
                                .arg(actual.y())
                                .arg(actual.width())
                                .arg(actual.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
    }

    void textsOfEarlierFramesAreDropped()
    {
        QImage frame(200, 50, QImage::Format_RGB32);
        // Declared after the image, so it is destroyed first, as a painter must not outlive the
        // image it paints on.
        QPainter painter(&frame);
        TextSprites sprites;
        const QFont font = pixelFont(20);
        sprites.draw(painter, font, Qt::white, frame.rect(), Qt::AlignLeft,
                     QStringLiteral("09:07:03"));
        sprites.draw(painter, font, Qt::white, frame.rect(), Qt::AlignRight,
                     QStringLiteral("Vorlent"));
        sprites.endFrame();
        QCOMPARE(sprites.size(), 2);

        sprites.draw(painter, font, Qt::white, frame.rect(), Qt::AlignLeft,
                     QStringLiteral("09:07:04"));
        sprites.draw(painter, font, Qt::white, frame.rect(), Qt::AlignRight,
                     QStringLiteral("Vorlent"));
        // The new time came in and "09:07:03" was not drawn in this frame, so the count stays at 2
        // instead of growing to 3 as the clock ticks.
        sprites.endFrame();
        QCOMPARE(sprites.size(), 2);

        sprites.draw(painter, font, Qt::red, frame.rect(), Qt::AlignRight,
                     QStringLiteral("Vorlent"));
        sprites.endFrame();
        // Only the red text was drawn in this frame. The white "Vorlent" and the last time are
        // both gone.
        QCOMPARE(sprites.size(), 1);
    }
};

QTEST_MAIN(TestTextSprites)
#include "tst_textsprites.moc"
