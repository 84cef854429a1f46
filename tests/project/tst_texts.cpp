/*
 * Checks the program's texts in Dutch, German and English, the choice of language, the filling of
 * placeholders and the written forms of a version number. A UiTranslation object makes its
 * language the active one while it lives, and the texts are then looked up by TextId. Apart from
 * the exact wording of selected texts, one test walks the whole numbered list against the compiled
 * translation files, so that a lost translation is noticed.
 */
#include "project/texts.h"
#include "project/uitranslation.h"
#include "project/version.h"

#include <QLocale>
#include <QTranslator>
#include <QtTest>

class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void textsPerLanguage_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<TextId>("id");
        QTest::addColumn<QString>("text");
        // Placeholders such as %s are expected unfilled here; filling them is a separate step.
        QTest::newRow("nl 141") << UiLanguage::Dutch << TextId::ProjectCannotBeRead
                                << "Bestand met presentatiegegevens:\n%s\nkan niet geopend worden.";
        QTest::newRow("de 141") << UiLanguage::German << TextId::ProjectCannotBeRead
                                << "Datei mit Vorführdaten:\n%s\nkann nicht geöffnet werden.";
        QTest::newRow("en 141") << UiLanguage::English << TextId::ProjectCannotBeRead
                                << "Error opening file with presentation data:\n%s";
        QTest::newRow("nl 137 with its typo")
            << UiLanguage::Dutch << TextId::PixelMarginsConverted
            << "Let op: dit bestand bevat marges, uitgedrukt in pixels. \nVorlent werkt nu met "
               "marges in procenten van de beeldbreeedte.\nDe bestaande waarden zijn omgerekend op "
               "basis van de breedte van de hoofdmonitor van Windows.\nControleer het resultaat "
               "van "
               "de ingevoerde waarden!";
        QTest::newRow("de 137 keeps its no-break space")
            << UiLanguage::German << TextId::PixelMarginsConverted
            << QString::fromUtf8(
                   "Achtung: diese Datei enthält noch Marges in Pixelwerte.\nVorlent "
                   "verarbeitet Marges jetzt als Prozente der Bildbreite.\nDie alte "
                   "Werte werden umgerechnet, basiert auf der Größe der Hauptmonitor "
                   "in Windows.\u00a0nicht mehr in Pixel.\nKotrollieren Sie bitte das "
                   "Resultat dieser Berechnung!");
        QTest::newRow("en 142 with its typo")
            << UiLanguage::English << TextId::ProjectCannotBeWritten
            << "Error writng file with presentation data:\n%s";
        QTest::newRow("nl 138") << UiLanguage::Dutch << TextId::CloseText << "Sluiten";
        QTest::newRow("de 145") << UiLanguage::German << TextId::CloseButton << "Schließen";
        // The comparison is exact, so losing the trailing blanks fails this row.
        QTest::newRow("nl 204 ends in blanks")
            << UiLanguage::Dutch << TextId::ListLabel << "Lijst    ";
        QTest::newRow("de 201") << UiLanguage::German << TextId::FileColumn
                                << "Datei oder Beschreibung";
        QTest::newRow("nl 149") << UiLanguage::Dutch << TextId::MaxxterPresenter
                                << "Maxxter / Action";
        // A text without a translation for this language must come out empty, not as the Dutch
        // wording.
        QTest::newRow("de 149 has none")
            << UiLanguage::German << TextId::MaxxterPresenter << QString();
        QTest::newRow("en 149 has none")
            << UiLanguage::English << TextId::MaxxterPresenter << QString();
        QTest::newRow("nl 134") << UiLanguage::Dutch << TextId::LanguageTag << "Vorlent_NL";
        QTest::newRow("de 134") << UiLanguage::German << TextId::LanguageTag << "Vorlent_DE";
        QTest::newRow("en 134") << UiLanguage::English << TextId::LanguageTag << "Vorlent_EN";
        // The cast makes an id outside the named texts; looking it up must give an empty string.
        QTest::newRow("no such number")
            << UiLanguage::Dutch << static_cast<TextId>(158) << QString();
    }
    void textsPerLanguage()
    {
        QFETCH(UiLanguage, language);
        QFETCH(TextId, id);
        QFETCH(QString, text);
        // Must stay alive until both comparisons are done, because the language is active only as
        // long as this object exists.
        const UiTranslation translation(language);
        QCOMPARE(Texts::activeLanguage(), language);
        QCOMPARE(Texts::text(id), text);
    }

    // A text finds its translation by its number and English source, so a line of
    // numberedtexts.inc changed in either leaves that text in English without a word.
    void everyTextHasItsTranslations_data()
    {
        QTest::addColumn<QString>("translations");
        QTest::addColumn<bool>("dutch");
        QTest::newRow("Dutch") << ":/i18n/texts_nl.qm" << true;
        QTest::newRow("German") << ":/i18n/texts_de.qm" << false;
    }
    // Loads the translation file directly instead of going through Texts, so a missing entry is
    // seen as missing and cannot be hidden by the English source.
    void everyTextHasItsTranslations()
    {
        QFETCH(QString, translations);
        QFETCH(bool, dutch);
        QTranslator translator;
        // Stops the row here if the file cannot be loaded, rather than reporting the texts one by
        // one as untranslated.
        QVERIFY(translator.load(translations));
        struct Entry
        {
            TextId id;
            const char *name;
            const char *source;
            bool dutchOnly;
        };
        // The included list expands to one initializer per text through the macro defined just
        // above it. A text added to the list is checked without a change here, and #name keeps its
        // enumerator as the failure message.
        const Entry entries[] = {
#define VORLENT_TEXT(number, name, source, dutchOnly) {TextId::name, #name, source, dutchOnly},
#include "project/numberedtexts.inc"
#undef VORLENT_TEXT
        };
        for (const Entry &entry : entries) {
            // The number is passed as the disambiguation, which keeps two texts with the same
            // English source apart.
            const QByteArray number = QByteArray::number(int(entry.id));
            const bool translated =
                !translator.translate("NumberedText", entry.source, number).isEmpty();
            // Dutch must have every text. German must have exactly those not marked dutchOnly, so
            // a marked text that does have a German translation fails too.
            QVERIFY2(translated == (dutch || !entry.dutchOnly), entry.name);
        }
    }

    void languageFollowsTheLocale_data()
    {
        // Flemish and Austrian show that the country does not matter, and French shows that other
        // languages fall back to English.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<UiLanguage>("language");
        QTest::newRow("Dutch") << "nl_NL" << UiLanguage::Dutch;
        QTest::newRow("Flemish") << "nl_BE" << UiLanguage::Dutch;
        QTest::newRow("Austrian") << "de_AT" << UiLanguage::German;
        QTest::newRow("French") << "fr_FR" << UiLanguage::English;
        QTest::newRow("English") << "en_GB" << UiLanguage::English;
    }
    void languageFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(UiLanguage, language);
        QCOMPARE(Texts::languageForLocale(QLocale(locale)), language);
    }

    // LANGUAGE lists the user's languages in order; the first one spoken here wins.
    void languageFollowsTheUsersOrder_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<UiLanguage>("language");
        QTest::newRow("French, then German") << QStringList{"fr-FR", "de"} << UiLanguage::German;
        // English counts as a language spoken here and not only as the fallback: the search stops
        // at it and never reaches Dutch.
        QTest::newRow("English before Dutch") << QStringList{"en-US", "nl"} << UiLanguage::English;
        QTest::newRow("Flemish") << QStringList{"nl-BE", "nl"} << UiLanguage::Dutch;
        QTest::newRow("none spoken") << QStringList{"fr", "it"} << UiLanguage::English;
        // An empty list must give the fallback too.
        QTest::newRow("none at all") << QStringList{} << UiLanguage::English;
    }
    void languageFollowsTheUsersOrder()
    {
        QFETCH(QStringList, languages);
        QFETCH(UiLanguage, language);
        QCOMPARE(Texts::languageForUiLanguages(languages), language);
    }

    void placeholdersAreFilledInOrder()
    {
        // %d and %s are treated alike: each takes the next argument as text.
        QCOMPARE(Texts::fill("versie %d.%d.%d build %d", {"2", "0", "0", "1"}),
                 QString("versie 2.0.0 build 1"));
        // A filled-in value is not searched again, so a path that contains %s stays as it is.
        QCOMPARE(Texts::fill("pad:\n%s\n", {"/a/%s/b"}), QString("pad:\n/a/%s/b\n"));
        // With no arguments left a placeholder stays in the text, and a percent sign that starts
        // no placeholder is left alone.
        QCOMPARE(Texts::fill("100% zeker %s", {}), QString("100% zeker %s"));
    }

    void versionForms()
    {
        const VersionNumbers version{1, 2, 9, 217};
        QCOMPARE(VersionPlainText(version), QString("1.2.9.217"));
        // Each part is padded to three digits so that comparing the strings gives the order of the
        // versions; unpadded, "1.10" would sort before "1.9".
        QCOMPARE(VersionStoredText(version), QString("001.002.009.217"));
        {
            // The inner block ends the Dutch translation, after which the same call must give
            // English again.
            const UiTranslation dutch(UiLanguage::Dutch);
            QCOMPARE(VersionDisplayText(version), QString("versie 1.2.9 build 217"));
        }
        QCOMPARE(VersionDisplayText(version), QString("version 1.2.9 build 217"));
        // Files written by this program must never look like old pixel-margin files.
        QVERIFY(VersionStoredText() >= QString("001.000.025.095"));
        // A major number of 2 is stored as "002", which sorts above any version that starts with
        // "001".
        QVERIFY(ProgramVersion().major >= 2);
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
