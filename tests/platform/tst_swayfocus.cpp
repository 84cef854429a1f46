// Which of sway's windows is ours to focus: the window of our process with the title on the
// output it was shown on, the one mapped last where the menu and the viewer share a title.
#include "platform/swayfocus.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Two outputs: on the laptop our editor (and a hint named like the menu) beside another
// program's window, on the projector the cover, the menu and the viewer of process 42.
constexpr char kTree[] = R"({"id": 1, "type": "root", "nodes": [
  {"id": 2, "type": "output", "name": "HEADLESS-1", "nodes": [
    {"id": 3, "type": "workspace", "name": "1", "nodes": [
      {"id": 10, "type": "con", "pid": 42, "name": "Vorlent – Editor"},
      {"id": 11, "type": "con", "pid": 77, "name": "Vorlent"}],
     "floating_nodes": [
      {"id": 12, "type": "floating_con", "pid": 42, "name": "Vorlent"}]}]},
  {"id": 4, "type": "output", "name": "HEADLESS-2", "nodes": [
    {"id": 5, "type": "workspace", "name": "2", "nodes": [
      {"id": 20, "type": "con", "pid": 42, "name": "Vorlent – cover"},
      {"id": 21, "type": "con", "pid": 42, "name": "Vorlent"},
      {"id": 23, "type": "con", "pid": 42, "name": "Vorlent"}]}]}]})";

} // namespace

class TestSwayFocus : public QObject
{
    Q_OBJECT

private slots:
    void ourWindowIsFoundByProcessTitleAndOutput_data()
    {
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("output");
        QTest::addColumn<qint64>("found"); // 0: none
        QTest::newRow("the viewer, mapped after the menu") << qint64(42) << "Vorlent"
                                                           << "HEADLESS-2" << qint64(23);
        QTest::newRow("the cover") << qint64(42) << "Vorlent – cover"
                                   << "HEADLESS-2" << qint64(20);
        QTest::newRow("a floating window") << qint64(42) << "Vorlent"
                                           << "HEADLESS-1" << qint64(12);
        QTest::newRow("another program's window of that name") << qint64(77) << "Vorlent"
                                                               << "HEADLESS-2" << qint64(0);
        QTest::newRow("not on that output") << qint64(42) << "Vorlent – Editor"
                                            << "HEADLESS-2" << qint64(0);
        QTest::newRow("no output named") << qint64(42) << "Vorlent"
                                         << "" << qint64(0);
        QTest::newRow("no process") << qint64(0) << "Vorlent"
                                    << "HEADLESS-2" << qint64(0);
    }
    void ourWindowIsFoundByProcessTitleAndOutput()
    {
        QFETCH(qint64, pid);
        QFETCH(QString, title);
        QFETCH(QString, output);
        QFETCH(qint64, found);
        const QJsonObject tree = QJsonDocument::fromJson(kTree).object();
        QVERIFY(!tree.isEmpty());
        QCOMPARE(FindOwnWindow(tree, pid, title, output).value_or(0), found);
    }

    void aTreeThatIsNotSwaysFindsNothing_data()
    {
        QTest::addColumn<QByteArray>("tree");
        QTest::newRow("empty") << QByteArray("{}");
        QTest::newRow("nodes of the wrong kind")
            << QByteArray(R"({"nodes": [1, "x", null, {"nodes": {"pid": 42}}]})");
        QTest::newRow("a window outside any output")
            << QByteArray(R"({"nodes": [{"id": 9, "pid": 42, "name": "Vorlent"}]})");
    }
    void aTreeThatIsNotSwaysFindsNothing()
    {
        QFETCH(QByteArray, tree);
        QVERIFY(
            !FindOwnWindow(QJsonDocument::fromJson(tree).object(), 42, "Vorlent", "HEADLESS-2"));
    }
};

QTEST_GUILESS_MAIN(TestSwayFocus)
#include "tst_swayfocus.moc"
