#include <QtTest>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString manualSource(const QString &language)
{
    return QStringLiteral(VORLENT_FIXTURES "/../../docs/manual/%1.md").arg(language);
}

// The headings of a manual as its Markdown writes them.
QStringList headingsOf(const QString &markdownPath)
{
    QFile file(markdownPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList headings;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'#'))
            headings.append(line.section(u' ', 1).trimmed());
    }
    return headings;
}

// Blanks as one space, and ligatures ("ﬁ") as their letters, as the text is typeset.
QString simplified(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC)
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

} // namespace

/** The manuals built beside the executable are real PDFs with the text of their language. */
class TestManualPdf : public QObject
{
    Q_OBJECT

private slots:
    void manualHoldsItsLanguage_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("otherSource");
        QTest::newRow("Dutch") << "Vorlent_NL.pdf" << manualSource("nl") << manualSource("en");
        QTest::newRow("German") << "Vorlent_DE.pdf" << manualSource("de") << manualSource("nl");
        QTest::newRow("English") << "Vorlent_EN.pdf" << manualSource("en") << manualSource("de");
    }
    void manualHoldsItsLanguage()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, source);
        QFETCH(QString, otherSource);
        const QString path = QStringLiteral(VORLENT_BINARY_DIR "/") + pdf;
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QVERIFY(file.read(5) == "%PDF-");

        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
        QVERIFY(pdftotext.waitForFinished(60000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString raw = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // pdftotext ends every page with a form feed.
        QVERIFY2(raw.count(u'\f') >= 2, "a manual of at least two pages");
        const QString text = simplified(raw);

        const QStringList headings = headingsOf(source);
        QVERIFY(headings.size() >= 9);
        for (const QString &heading : headings)
            QVERIFY2(text.contains(simplified(heading)), qPrintable(pdf + ": " + heading));
        // And not another language's: the chapter on the options has a heading of its own.
        QVERIFY(!text.contains(simplified(headingsOf(otherSource).value(4))));
    }
};

QTEST_GUILESS_MAIN(TestManualPdf)
#include "tst_manualpdf.moc"
