#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

/**
 * Where MachineSettings keeps its values: the user's settings on this machine, or memory, for
 * a fuzz target that loads and saves a project for every input and must not touch the disk.
 */
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // An invalid QVariant when the key holds nothing.
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void sync() = 0;
};

// The per-user settings, under the organisation "Tolvane" and the executable's base name.
class UserSettingsStore : public SettingsStore
{
public:
    explicit UserSettingsStore(const QString &applicationName)
        : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tolvane"),
                     applicationName)
    {
    }
    QVariant value(const QString &key) const override { return m_settings.value(key); }
    void setValue(const QString &key, const QVariant &value) override
    {
        m_settings.setValue(key, value);
    }
    void sync() override { m_settings.sync(); }

private:
    QSettings m_settings;
};
