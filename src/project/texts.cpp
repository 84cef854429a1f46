/*
 * Looks up numbered texts, translates them through the installed Qt translators and works out the
 * user's language. A request goes from text() through a binary search over the table to
 * QCoreApplication::translate. The active language is not stored: it is read back from the
 * translation of one of these texts, so it follows the translators installed at that moment.
 */
#include "project/texts.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <iterator>

namespace {

struct NumberedText
{
    TextId id;
    const char *source;
    bool dutchOnly;
};

// Each text is looked up with its number as disambiguation, so equal English texts (CloseText
// and CloseButton) stay separate entries for the translators.
constexpr NumberedText kTexts[] = {
#define VORLENT_TEXT(number, name, source, dutchOnly) {TextId::name, source, dutchOnly},
#include "project/numberedtexts.inc"
#undef VORLENT_TEXT
};

// The lookup halves the table, which only works while the numbers rise.
static_assert(std::adjacent_find(std::begin(kTexts), std::end(kTexts),
                                 [](const NumberedText &a, const NumberedText &b) {
                                     return a.id >= b.id;
                                 }) == std::end(kTexts),
              "numberedtexts.inc lists each number once, in rising order");

const NumberedText *findText(TextId id)
{
    const auto it =
        std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                         [](const NumberedText &t, TextId value) { return t.id < value; });
    // For a number that is not in the table lower_bound gives the next higher entry or the end, so
    // the match is checked.
    return (it != std::end(kTexts) && it->id == id) ? it : nullptr;
}

QString translate(const NumberedText &entry)
{
    // Must outlive the call below, which gets only a pointer into it.
    const QByteArray number = QByteArray::number(int(entry.id));
    return QCoreApplication::translate("NumberedText", entry.source, number.constData());
}

} // namespace

namespace Texts {

QString text(TextId id)
{
    const NumberedText *entry = findText(id);
    if (!entry)
        return {};
    // Without this test translate would fall back on the source text in the other languages.
    if (entry->dutchOnly && activeLanguage() != UiLanguage::Dutch)
        return {};
    return translate(*entry);
}

QString fill(const QString &pattern, const QStringList &values)
{
    QString result;
    result.reserve(pattern.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == u'%' && i + 1 < pattern.size() &&
                                 (pattern[i + 1] == u's' || pattern[i + 1] == u'd');
        // Once the values run out a placeholder stays as written: "%s of %d" with only "3" gives
        // "3 of %d". Surplus values are dropped.
        if (placeholder && next < values.size()) {
            result += values[next++];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

UiLanguage activeLanguage()
{
    // Goes round text(), which may itself call activeLanguage(). The entry is found for certain,
    // as TextId and the table come from the same list.
    const QString tag = translate(*findText(TextId::LanguageTag));
    if (tag == QLatin1String("Vorlent_NL"))
        return UiLanguage::Dutch;
    if (tag == QLatin1String("Vorlent_DE"))
        return UiLanguage::German;
    return UiLanguage::English;
}

UiLanguage languageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Dutch:
        return UiLanguage::Dutch;
    case QLocale::German:
        return UiLanguage::German;
    default:
        return UiLanguage::English;
    }
}

UiLanguage languageForUiLanguages(const QStringList &languages)
{
    for (const QString &name : languages) {
        const QLocale::Language language = QLocale(name).language();
        // English is tested too, because languageForLocale turns every other language into
        // English: "fr", "de" gives German, while "en", "de" stops at English.
        if (language == QLocale::Dutch || language == QLocale::German ||
            language == QLocale::English)
            return languageForLocale(QLocale(language));
    }
    return UiLanguage::English;
}

} // namespace Texts
