#include "project/uitranslation.h"

#include <QCoreApplication>
#include <QDir>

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
{
    const QString suffix = suffixFor(language);
    if (suffix.isEmpty())
        return; // English is the source language
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString &name : folder.entryList({QLatin1Char('*') + suffix}, QDir::Files)) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(folder.filePath(name)) &&
            QCoreApplication::installTranslator(translator.get()))
            m_translators.push_back(std::move(translator));
    }
}

UiTranslation::~UiTranslation()
{
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}
