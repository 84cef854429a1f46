#pragma once

#include <QString>

class Clock;

// The program's file name without its suffix, as [N] shows it.
QString ExecutableBaseName();

/**
 * Replaces the date, time and program tokens ("[D0]", "[T2]", "[N]", ...) in a screen text.
 * The painting windows clear TokensUsed before a paint and read it afterwards: while it is set,
 * something on screen depends on the clock and must be kept current.
 */
class TokenExpander
{
public:
    // executableBaseName: the program's file name without its suffix, for [N] and [P].
    TokenExpander(const Clock &clock, const QString &executableBaseName);

    QString ExpandTokens(const QString &text);

    bool TokensUsed() const { return m_tokensUsed; }
    void clearTokensUsed() { m_tokensUsed = false; }

private:
    const Clock &m_clock;
    QString m_executableBaseName;
    bool m_tokensUsed = false;
};
