/*
 * Supplies the version numbers set at build time and formats them in three ways: through a
 * translated pattern for display, as plain numbers, and padded to equal width for storage.
 */
#include "project/version.h"

#include "project/texts.h"

#include <buildversion.h>

VersionNumbers ProgramVersion()
{
    return {VORLENT_VERSION_MAJOR, VORLENT_VERSION_MINOR, VORLENT_VERSION_RELEASE,
            VORLENT_VERSION_BUILD};
}

QString VersionDisplayText(const VersionNumbers &version)
{
    return Texts::fill(Texts::text(TextId::VersionPattern),
                       {QString::number(version.major), QString::number(version.minor),
                        QString::number(version.release), QString::number(version.build)});
}

QString VersionPlainText(const VersionNumbers &version)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(version.major)
        .arg(version.minor)
        .arg(version.release)
        .arg(version.build);
}

QString VersionStoredText(const VersionNumbers &version)
{
    // 2 becomes "002". A number of 1000 or more is not cut, and the stored texts would then no
    // longer sort like the versions.
    const auto threeDigits = [](int n) {
        return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    };
    return QStringLiteral("%1.%2.%3.%4")
        .arg(threeDigits(version.major), threeDigits(version.minor), threeDigits(version.release),
             threeDigits(version.build));
}

const QString &VersionStoredText()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QString text = VersionStoredText(ProgramVersion());
    return text;
}
