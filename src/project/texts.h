#pragma once

#include "project/textid.h"

#include <QString>
#include <QStringList>

class QLocale;

enum class UiLanguage { English, Dutch, German };

/**
 * The program's numbered texts (messages, captions, tooltips) in the language of the user
 * interface. The English text is the source in the code; Dutch and German come from the
 * translations installed by UiTranslation.
 */
namespace Texts {
// The text of the active language, or an empty text when that language has none
// (MaxxterPresenter exists only in Dutch).
QString text(TextId id);

// Fills the printf-style "%s" and "%d" placeholders of a text in order. Only the pattern is
// scanned, so a value that itself holds "%s" is left as it is.
QString fill(const QString &pattern, const QStringList &values);

UiLanguage activeLanguage();
UiLanguage languageForLocale(const QLocale &locale);
// The first of the user's languages in order of preference (QLocale::uiLanguages(), which
// follows LANGUAGE) that the program speaks; English when it speaks none of them.
UiLanguage languageForUiLanguages(const QStringList &languages);
} // namespace Texts
