#pragma once

#include <QtGlobal>

class QTextStream;

/**
 * The progress of a long copy on a terminal: one line that counts up in whole percents. Shown
 * only when the output is a terminal and the copy is large enough to wait for.
 */
class ConsoleProgress
{
public:
    ConsoleProgress(QTextStream &out, bool isTerminal);
    ~ConsoleProgress();
    ConsoleProgress(const ConsoleProgress &) = delete;
    ConsoleProgress &operator=(const ConsoleProgress &) = delete;

    void update(qint64 done, qint64 total);

    static constexpr qint64 kShownFromBytes = 64 * 1024 * 1024;

private:
    QTextStream &m_out;
    bool m_isTerminal;
    int m_shownPercent = -1;
};
