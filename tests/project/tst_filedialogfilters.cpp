/*
 * Checks the conversion of Windows filter strings, which are name|patterns pairs closed by an
 * extra bar, into Qt filters joined by ";;", and of Windows default extensions into Qt suffixes.
 * Two table tests compare the converted text alone. The last test gives a converted filter to a
 * real QFileDialog over a temporary folder and compares the names it lists, polling because the
 * dialog reads folders in the background.
 */
#include "project/filedialogfilters.h"

#include <QtTest>

#include <QAbstractItemView>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace {

// The names Qt's own file dialog lists in a folder under a filter, once its model has read it.
QStringList listedNames(QFileDialog &dialog)
{
    // Finds the view by the object name it has inside Qt's own dialog. If it is absent, the
    // placeholder makes the comparison fail with a readable reason instead of a null access.
    const auto *view = dialog.findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!view)
        return {QStringLiteral("<no list view>")};
    QStringList names;
    const QAbstractItemModel *model = view->model();
    // The model spans the file system, so rows are counted under the view's root index, which is
    // the folder being shown.
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names.append(model->index(row, 0, view->rootIndex()).data().toString());
    // Sorting is by character code, capitals first, so OUD.VRL precedes avond.vrl; the expected
    // lists must be written in that order.
    names.sort();
    return names;
}

} // namespace

class TestFileDialogFilters : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("qt");
        // Qt takes "*.*" literally and would demand a dot in the name, hence the plain "*".
        QTest::newRow("all files, AnyFileFilter") << "Alle bestanden (*.*)|*.*||"
                                                  << "Alle bestanden (*)";
        QTest::newRow("projects, ProjectFilter") << "Vorlent-bestanden (*.vrl)|*.vrl||"
                                                 << "Vorlent-bestanden (*.vrl)";
        // The bracketed list in the name is replaced by one built from the patterns, with blanks
        // where Windows has semicolons.
        QTest::newRow("pictures with blanks in the name, BackgroundFilter")
            << "Afbeeldingen (*.jpg; *.bmp)|*.jpg;*.bmp|Alle bestanden (*.*)|*.*||"
            << "Afbeeldingen (*.jpg *.bmp);;Alle bestanden (*)";
        QTest::newRow("name without patterns") << "Films|*.mp4;*.avi||"
                                               << "Films (*.mp4 *.avi)";
        // "(neu)" holds no patterns, so it stays part of the name and the real list is added
        // behind it.
        QTest::newRow("brackets that are no pattern list") << "Bilder (neu)|*.png||"
                                                           << "Bilder (neu) (*.png)";
        QTest::newRow("all files among others wins") << "Alles|*.vrl;*.*||"
                                                     << "Alles (*)";
        QTest::newRow("without the closing bars") << "Vorlent files (*.vrl)|*.vrl"
                                                  << "Vorlent files (*.vrl)";
        // ";;" splits into empty patterns only, so the whole entry goes, name included, and the
        // next pair is still read.
        QTest::newRow("empty patterns dropped") << "Leeg|;;|Tekst|*.txt||"
                                                << "Tekst (*.txt)";
        QTest::newRow("name alone") << "Vorlent"
                                    << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void conversion()
    {
        QFETCH(QString, windows);
        QFETCH(QString, qt);
        QCOMPARE(qtFileDialogFilter(windows), qt);
    }

    void defaultSuffix_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("any, AnyFileSuffix") << "*.*"
                                            << "";
        QTest::newRow("project, ProjectSuffix") << "*.vrl"
                                                << "vrl";
        // This one has no star, unlike "*.vrl"; both must end up as the bare extension without a
        // dot.
        QTest::newRow("picture, BackgroundSuffix") << ".jpg"
                                                   << "jpg";
        QTest::newRow("none") << ""
                              << "";
    }
    void defaultSuffix()
    {
        QFETCH(QString, windows);
        QFETCH(QString, suffix);
        QCOMPARE(qtDefaultSuffix(windows), suffix);
    }

    // What matters in the end: Qt's own dialog shows files without a dot under "all files",
    // and project files whatever the case of their extension.
    void qtsDialogListsTheFiles_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("all files") << "Alle bestanden (*.*)|*.*||"
                                   << QStringList{"LEESMIJ", "OUD.VRL", "avond.vrl", "foto.jpg"};
        QTest::newRow("projects") << "Vorlent-bestanden (*.vrl)|*.vrl||"
                                  << QStringList{"OUD.VRL", "avond.vrl"};
    }
    void qtsDialogListsTheFiles()
    {
        QFETCH(QString, windows);
        QFETCH(QStringList, listed);
        QTemporaryDir folder;
        for (const char *name : {"LEESMIJ", "OUD.VRL", "avond.vrl", "foto.jpg"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog;
        // A native dialog would have no Qt list view for listedNames to search.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(folder.path());
        dialog.setNameFilter(qtFileDialogFilter(windows));
        QTRY_COMPARE(listedNames(dialog), listed);
    }
};

QTEST_MAIN(TestFileDialogFilters)
#include "tst_filedialogfilters.moc"
