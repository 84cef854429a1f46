#pragma once

#include "project/settingsstore.h"

#include <QHash>

/** Machine settings that live as long as the store: nothing is read from or written to disk. */
class MemorySettingsStore : public SettingsStore
{
public:
    QVariant value(const QString &key) const override { return m_values.value(key); }
    void setValue(const QString &key, const QVariant &value) override
    {
        m_values.insert(key, value);
    }
    void sync() override {}

private:
    QHash<QString, QVariant> m_values;
};
