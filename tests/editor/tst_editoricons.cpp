/*
 * Renders the editor's icons and checks single pixels, so a missing, swapped or wrongly coloured
 * picture fails without comparing whole images. Each data row pairs an icon with a point and the
 * colour expected there; the test draws the icon through editorIcon and reads that point. A second
 * test looks at a corner, which has to stay transparent.
 */
#include "editor/editoricons.h"

#include <QtTest>

// The icon is a column of the data table, which carries its values by metatype.
Q_DECLARE_METATYPE(EditorIcon)

class TestEditorIcons : public QObject
{
    Q_OBJECT

private slots:
    // Each icon is probed where its picture says what it is, on a 64-pixel rendering.
    void iconsShowTheirPicture_data()
    {
        // The points count in pixels from the top left of a 64 by 64 picture, so (32, 32) is its
        // middle. They hold for that size only.
        QTest::addColumn<EditorIcon>("icon");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("open folder")
            << EditorIcon::OpenFolder << QPoint(36, 40) << QColor("#f6c94a");
        QTest::newRow("green play") << EditorIcon::Play << QPoint(28, 32) << QColor("#23a23b");
        QTest::newRow("dark blue stop") << EditorIcon::Stop << QPoint(32, 32) << QColor("#1b2e82");
        QTest::newRow("red cross") << EditorIcon::Clear << QPoint(32, 32) << QColor("#d42222");
        QTest::newRow("green plus") << EditorIcon::Add << QPoint(32, 32) << QColor("#23a23b");
        QTest::newRow("blue up") << EditorIcon::MoveUp << QPoint(32, 40) << QColor("#2463d4");
        QTest::newRow("blue down") << EditorIcon::MoveDown << QPoint(32, 24) << QColor("#2463d4");
        QTest::newRow("purple back") << EditorIcon::Back << QPoint(40, 32) << QColor("#8f3cc4");
        QTest::newRow("application screen")
            << EditorIcon::Application << QPoint(10, 12) << QColor("#1d3c78");
        QTest::newRow("yellow bell") << EditorIcon::Bell << QPoint(32, 36) << QColor("#f4c21c");
        QTest::newRow("red bow") << EditorIcon::BellRedBow << QPoint(22, 12) << QColor("#d9232b");
        QTest::newRow("green bow")
            << EditorIcon::BellsGreenBow << QPoint(22, 12) << QColor("#1f9a3a");
        QTest::newRow("painted egg")
            << EditorIcon::EasterEgg << QPoint(32, 30) << QColor("#8fd0f5");
    }
    void iconsShowTheirPicture()
    {
        QFETCH(EditorIcon, icon);
        QFETCH(QPoint, probe);
        QFETCH(QColor, expected);
        const QIcon drawn = editorIcon(icon);
        // The message gives the path of the picture, which tells which one could not be loaded.
        QVERIFY2(!drawn.isNull(), qPrintable(editorIconPath(icon)));
        const QImage image = drawn.pixmap(QSize(64, 64)).toImage();
        // A pixmap can come back in another size than was asked for, and the point would then hit
        // another part of the picture.
        QCOMPARE(image.size(), QSize(64, 64));
        const QColor found = image.pixelColor(probe);
        // Each channel may differ by 24, which leaves room for shading and smoothing. For the
        // green #23a23b, the green channel is 162, so 138 to 186 passes.
        const auto near = [](int a, int b) { return qAbs(a - b) <= 24; };
        // The point must be fully opaque as well, since a half transparent colour would mix with
        // the button behind it.
        QVERIFY2(found.alpha() == 255 && near(found.red(), expected.red()) &&
                     near(found.green(), expected.green()) && near(found.blue(), expected.blue()),
                 qPrintable(QStringLiteral("%1 at (%2,%3) is %4, expected %5")
                                .arg(editorIconPath(icon))
                                .arg(probe.x())
                                .arg(probe.y())
                                .arg(found.name(QColor::HexArgb), expected.name())));
    }

    // The buttons draw the icon at the size of their style; a corner stays see-through so the
    // button's own face shows around the picture.
    void cornersAreTransparent()
    {
        // Drawn at 32 pixels, not the 64 of the probes, so a second size is covered too.
        const QImage image = editorIcon(EditorIcon::Play).pixmap(QSize(32, 32)).toImage();
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(TestEditorIcons)
#include "tst_editoricons.moc"
