/*
 * Checks the strings that LeftStatusText and PresentationDateText build. Each data row gives five
 * settings and the exact text expected; the test body puts them into a fresh dataset and passes
 * that on with the base text "Vorlent". The marks come behind the base text, capture first and row
 * mode second.
 */
#include "presentation/statustexts.h"
#include "project/vorlentdataset.h"

#include <QtTest>

class TestStatusTexts : public QObject
{
    Q_OBJECT

private slots:
    void leftStatusMarks_data()
    {
        QTest::addColumn<int>("capture");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rowMode");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("expected");
        // Kind and skip are set while both modes are off, so neither may bring up a mark by
        // itself.
        QTest::newRow("none") << 0 << 1 << 0 << 1 << 0 << "Vorlent";
        QTest::newRow("capture once") << 1 << 0 << 0 << 0 << 0 << "Vorlent (*)";
        QTest::newRow("capture several, rows skipping")
            << 1 << 1 << 1 << 1 << 0 << "Vorlent (**) (>>)";
        QTest::newRow("row mode") << 0 << 0 << 1 << 0 << 0 << "Vorlent (>)";
        // The failure sign joins the capture mark inside its brackets.
        QTest::newRow("capture once, the last one failed")
            << 1 << 0 << 0 << 0 << 1 << "Vorlent (*!)";
        QTest::newRow("capture several, the last one failed, row mode")
            << 1 << 1 << 1 << 0 << 1 << "Vorlent (**!) (>)";
        QTest::newRow("a failure with capture mode off shows nothing")
            << 0 << 1 << 0 << 0 << 1 << "Vorlent";
        // A hand-edited kind beyond the choices captures several pictures: the mark says so.
        QTest::newRow("a kind beyond the choices") << 1 << -1 << 0 << 0 << 0 << "Vorlent (**)";
    }

    void leftStatusMarks()
    {
        QFETCH(int, capture);
        QFETCH(int, kind);
        QFETCH(int, rowMode);
        QFETCH(int, skip);
        QFETCH(int, failed);
        QFETCH(QString, expected);
        VorlentDataset project;
        // The reset comes first, so that the defaults cannot replace the values of the row.
        project.ResetDefaults({});
        project.CaptureMode = capture;
        project.CaptureSoort = kind;
        project.RowMode = rowMode;
        project.RowModeSkip = skip;
        project.CaptureFailed = failed;
        QCOMPARE(LeftStatusText(QStringLiteral("Vorlent"), project), expected);
    }

    void dateText()
    {
        QCOMPARE(PresentationDateText(QDate(2024, 3, 5)), QStringLiteral("05-03-2024"));
        // A year below 1000 is padded to four digits: 812 becomes 0812.
        QCOMPARE(PresentationDateText(QDate(812, 12, 25)), QStringLiteral("25-12-0812"));
    }
};

QTEST_GUILESS_MAIN(TestStatusTexts)
#include "tst_statustexts.moc"
