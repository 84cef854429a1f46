/*
 * Builds the menu and turns a choice into its command text. Nothing is connected to the actions
 * here: the choice has to be read back from the data of the triggered action, and an empty command
 * means that files still have to be chosen.
 */
#include "editor/seriesfilemenu.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

QString label(const char *text)
{
    // The texts are looked up under the context CQuorvelDlg; a translation filed under another
    // context is not found.
    return QCoreApplication::translate("CQuorvelDlg", text);
}

} // namespace

void FillSeriesFileMenu(QMenu &menu, bool advancedOptions)
{
    const auto add = [&menu](const QString &text, SeriesFileChoice choice) {
        QAction *action = menu.addAction(text);
        action->setData(int(choice));
        return action;
    };
    add(label("A &file…"), SeriesFileChoice::Files);
    add(label("A folder of &pictures…"), SeriesFileChoice::PictureFolder);
    menu.addSeparator();
    add(label("The &gong"), SeriesFileChoice::Gong);
    add(label("One level &back"), SeriesFileChoice::Back);
    add(label("&End of the evening"), SeriesFileChoice::Exit);
    add(label("&Open a project…"), SeriesFileChoice::OpenProject)->setEnabled(advancedOptions);
}

QString CommandOfChoice(SeriesFileChoice choice)
{
    switch (choice) {
    case SeriesFileChoice::Gong:
        return QStringLiteral("@gong");
    case SeriesFileChoice::Back:
        return QStringLiteral("@back");
    case SeriesFileChoice::Exit:
        return QStringLiteral("@exit");
    case SeriesFileChoice::OpenProject:
        return QStringLiteral("@open");
    case SeriesFileChoice::Files:
    case SeriesFileChoice::PictureFolder:
        break;
    }
    return {};
}
