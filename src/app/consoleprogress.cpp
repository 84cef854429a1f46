/*
 * Redraws one terminal line in place while a copy advances, and closes it with a line break on
 * destruction.
 */
#include "app/consoleprogress.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

ConsoleProgress::ConsoleProgress(QTextStream &out, bool isTerminal)
    : m_out(out), m_isTerminal(isTerminal)
{
}

ConsoleProgress::~ConsoleProgress()
{
    // Still -1 when nothing was drawn; then no stray line break appears.
    if (m_shownPercent >= 0) {
        m_out << '\n';
        m_out.flush();
    }
}

void ConsoleProgress::update(qint64 done, qint64 total)
{
    // The size limit also keeps a total of zero away from the division.
    if (!m_isTerminal || total < kShownFromBytes)
        return;
    const int percent = int(done * 100 / total);
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    const QLocale locale;
    m_out << '\r'
          << QCoreApplication::translate("ConsoleProgress", "Copying: %1% (%2 of %3)")
                 .arg(percent)
                 .arg(locale.formattedDataSize(done), locale.formattedDataSize(total));
    m_out.flush();
}
