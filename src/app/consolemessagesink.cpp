/*
 * Writes each message as one prefixed line to the given stream and flushes it at once.
 */
#include "app/consolemessagesink.h"

#include <QTextStream>

ConsoleMessageSink::ConsoleMessageSink(QTextStream &out) : m_out(out) {}

void ConsoleMessageSink::showMessage(Kind, const QString &text)
{
    QString oneLine = text;
    oneLine.replace(u'\n', u' ');
    m_out << "vorlent: " << oneLine.simplified() << '\n';
    m_out.flush();
}
