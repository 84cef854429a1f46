#pragma once

#include "project/texts.h"

#include <QTranslator>

#include <memory>
#include <vector>

/**
 * Installs the compiled translations of one language for as long as it lives. Every part of
 * the program ships its own translation file per language; all of them are installed, and
 * beside them Qt's own (the buttons of questions, the file and colour dialogs). Where Qt's
 * translations are not installed those texts stay English.
 */
class UiTranslation
{
public:
    explicit UiTranslation(UiLanguage language);
    // qtFolder: where Qt's translations (qtbase_nl.qm, …) are looked for.
    UiTranslation(UiLanguage language, const QString &qtFolder);
    ~UiTranslation();
    UiTranslation(const UiTranslation &) = delete;
    UiTranslation &operator=(const UiTranslation &) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
