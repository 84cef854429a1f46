/*
 * Builds two status bar texts from their arguments alone: marks appended according to the
 * project's mode fields, and a zero-padded date.
 */
#include "presentation/statustexts.h"

#include "project/settingchoices.h"
#include "project/vorlentdataset.h"

QString LeftStatusText(const QString &expanded, const VorlentDataset &project)
{
    QString text = expanded;
    // The mark is joined from two halves, the kind and then the outcome: one image after a failed
    // capture gives " (*" and "!)", together " (*!)".
    if (project.CaptureMode != 0) {
        text += IsChoice(project.CaptureSoort, CaptureKind::OneImage) ? QStringLiteral(" (*")
                                                                      : QStringLiteral(" (**");
        text += project.CaptureFailed != 0 ? QStringLiteral("!)") : QStringLiteral(")");
    }
    if (project.RowMode != 0)
        text += project.RowModeSkip != 0 ? QStringLiteral(" (>>)") : QStringLiteral(" (>)");
    return text;
}

QString PresentationDateText(const QDate &date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
