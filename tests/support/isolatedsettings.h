#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

/** Points the per-user settings at a temporary folder for as long as it lives. */
class IsolatedSettings
{
public:
    IsolatedSettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};
