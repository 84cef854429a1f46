// Turns a manual written in Markdown into a PDF: Qt reads the Markdown into a text document
// and prints it page by page, with page numbers, into the PDF writer. Pictures wider than the
// text are drawn at the text's width, and a heading never ends a page without its text.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextStream>
#include <QUrl>

#include <memory>

namespace {

// The margin that printing keeps around the text on every side.
constexpr qreal kMarginCm = 2.0;
// A document's own units: pixels of a 96 dpi screen.
constexpr qreal kDocumentDpi = 96.0;

// The first level-1 heading is the PDF's title.
QString titleOf(const QString &markdown)
{
    for (const QString &line : markdown.split(u'\n')) {
        if (line.startsWith(QLatin1String("# ")))
            return line.mid(2).trimmed();
    }
    return QStringLiteral("Vorlent");
}

// Gives every picture wider than the text the text's width, keeping its proportions: the PDF
// keeps all of its pixels, so a screenshot made at twice the size stays sharp.
void fitPictures(QTextDocument &document, qreal textWidth)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            QTextImageFormat picture = format.toImageFormat();
            const QImage image = document.resource(QTextDocument::ImageResource,
                                                   QUrl(picture.name())).value<QImage>();
            if (image.isNull() || image.width() <= textWidth)
                continue;
            picture.setWidth(textWidth);
            picture.setHeight(textWidth * image.height() / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(),
                               QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
}

// The page of a block's first line, in a copy of the document laid out as printing lays it
// out: a line that does not fit moves to the next page, its block's start stays behind.
int pageOf(const QTextDocument &laidOut, const QTextBlock &block)
{
    qreal top = laidOut.documentLayout()->blockBoundingRect(block).top();
    if (block.layout() && block.layout()->lineCount() > 0)
        top += block.layout()->lineAt(0).y();
    return int(top / laidOut.pageSize().height());
}

std::unique_ptr<QTextDocument> laidOutAsPrinted(const QTextDocument &document, QPdfWriter &writer)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&writer);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(kMarginCm / 2.54 * kDocumentDpi);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(QSizeF(writer.width(), writer.height()));
    return copy;
}

// Moves a heading that would stand alone at the foot of a page to the next page, one at a
// time from the start, since each move shifts everything after it.
void keepHeadingsWithTheirText(QTextDocument &document, QPdfWriter &writer)
{
    for (bool moved = true; moved;) {
        moved = false;
        const std::unique_ptr<QTextDocument> laidOut = laidOutAsPrinted(document, writer);
        for (QTextBlock block = laidOut->begin(); block.isValid(); block = block.next()) {
            const QTextBlock next = block.next();
            if (block.blockFormat().headingLevel() == 0 || !next.isValid() ||
                pageOf(*laidOut, block) == pageOf(*laidOut, next))
                continue;
            QTextBlockFormat format = document.findBlockByNumber(block.blockNumber()).blockFormat();
            if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(document.findBlockByNumber(block.blockNumber())).setBlockFormat(format);
            moved = true;
            break;
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        err << "usage: vorlent-manual-pdf MANUAL.md OUTPUT.pdf [PICTURE-FOLDER]\n";
        return 2;
    }
    QFile source(arguments[1]);
    if (!source.open(QIODevice::ReadOnly)) {
        err << "vorlent-manual-pdf: cannot read " << arguments[1] << '\n';
        return 1;
    }
    const QString markdown = QString::fromUtf8(source.readAll());

    QPdfWriter writer(arguments[2]);
    writer.setTitle(titleOf(markdown));
    writer.setCreator(QStringLiteral("Vorlent"));
    writer.setResolution(300);
    // The document's printing keeps a margin of 2 cm itself and puts the page numbers in it.
    const QPageSize a4(QPageSize::A4);
    writer.setPageLayout(
        QPageLayout(a4, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));

    QTextDocument document;
    // Pictures named in the Markdown are found in the picture folder (screenshots made at
    // build time), else beside the Markdown.
    const QString pictures =
        arguments.size() == 4 ? arguments[3] : QFileInfo(source).absolutePath();
    const QUrl pictureFolder = QUrl::fromLocalFile(QDir(pictures).absolutePath() + u'/');
    document.setBaseUrl(pictureFolder);
    // Printing lays out a copy of the document, which resolves pictures against this one.
    document.setMetaInformation(QTextDocument::DocumentUrl, pictureFolder.toString());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    const qreal textWidth =
        (a4.size(QPageSize::Millimeter).width() / 10.0 - 2 * kMarginCm) / 2.54 * kDocumentDpi;
    fitPictures(document, textWidth);
    keepHeadingsWithTheirText(document, writer);
    document.print(&writer);
    if (!QFileInfo(arguments[2]).size()) {
        err << "vorlent-manual-pdf: cannot write " << arguments[2] << '\n';
        return 1;
    }
    return 0;
}
