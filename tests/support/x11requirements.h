#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

/**
 * What a tst_x11_ program needs: a real X display (ctest runs each under a private Xvfb) and
 * the tools it names. Returns why the test cannot run, or nothing. The tests fail on it rather
 * than skip: a skipped test would let a machine without the tools pass unnoticed.
 */
inline QString MissingX11Requirements(const QStringList &tools)
{
    QStringList missing;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        missing << QStringLiteral("an X display (run it through ctest, which starts Xvfb)");
    for (const QString &tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("missing: %1; tools/install-deps.sh installs what the tests need")
        .arg(missing.join(QStringLiteral(", ")));
}
