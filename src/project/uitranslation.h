#pragma once

#include "project/texts.h"

#include <QTranslator>

#include <memory>
#include <vector>

/**
 * Installs the compiled translations of one language for as long as it lives. Every part of
 * the program ships its own translation file per language; all of them are installed.
 */
class UiTranslation
{
public:
    explicit UiTranslation(UiLanguage language);
    ~UiTranslation();
    UiTranslation(const UiTranslation &) = delete;
    UiTranslation &operator=(const UiTranslation &) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
