/*
 * Loads one language's translation files, the program's own from the resources under :/i18n and
 * Qt's from a folder, and keeps them installed in the application while the object lives. For
 * English the suffix is empty and nothing is loaded.
 */
#include "project/uitranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {
QString suffixFor(UiLanguage language)
{
    switch (language) {
    case UiLanguage::Dutch:
        return QStringLiteral("_nl.qm");
    case UiLanguage::German:
        return QStringLiteral("_de.qm");
    case UiLanguage::English:
        break;
    }
    return {};
}
} // namespace

UiTranslation::UiTranslation(UiLanguage language)
    : UiTranslation(language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
{
}

UiTranslation::UiTranslation(UiLanguage language, const QString &qtFolder)
{
    const QString suffix = suffixFor(language);
    if (suffix.isEmpty())
        return; // English is the source language
    const QDir ours(QStringLiteral(":/i18n"));
    QStringList files;
    for (const QString &name : ours.entryList({QLatin1Char('*') + suffix}, QDir::Files))
        files.append(ours.filePath(name));
    files.append(QDir(qtFolder).filePath(QStringLiteral("qtbase") + suffix));
    for (const QString &file : files) {
        auto translator = std::make_unique<QTranslator>();
        // A file that does not load is skipped and its translator deleted at the end of the round,
        // so m_translators holds installed ones only.
        if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
            m_translators.push_back(std::move(translator));
    }
}

UiTranslation::~UiTranslation()
{
    // The application keeps bare pointers, so they are taken out before the vector deletes the
    // translators.
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}
