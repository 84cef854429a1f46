// Turns a manual written in Markdown into a PDF: Qt reads the Markdown into a text document
// and prints it page by page, with page numbers, into the PDF writer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>

namespace {

// The first level-1 heading is the PDF's title.
QString titleOf(const QString &markdown)
{
    for (const QString &line : markdown.split(u'\n')) {
        if (line.startsWith(QLatin1String("# ")))
            return line.mid(2).trimmed();
    }
    return QStringLiteral("Vorlent");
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
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));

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
    document.print(&writer);
    if (!QFileInfo(arguments[2]).size()) {
        err << "vorlent-manual-pdf: cannot write " << arguments[2] << '\n';
        return 1;
    }
    return 0;
}
