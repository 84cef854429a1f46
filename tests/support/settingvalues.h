#pragma once

#include "project/projectsettings.h"

#include <QString>
#include <QtTest>

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <variant>
#include <vector>

/** A setting's value as a test walks it: a number, a text or the own key codes. */
using SettingValue = std::variant<int, QString, OwnKeyCodes>;

inline SettingValue valueOf(const ProjectSettings &settings, const SettingDescriptor &setting)
{
    return std::visit([&settings](auto field) { return SettingValue(settings.*field); },
                      setting.field);
}

inline void setValue(ProjectSettings &settings, const SettingDescriptor &setting,
                     const SettingValue &value)
{
    std::visit(
        [&settings, &value](auto field) {
            using Type = std::remove_cvref_t<decltype(settings.*field)>;
            settings.*field = std::get<Type>(value);
        },
        setting.field);
}

// A valid value of the setting that is none of the avoided ones: for a number the top of its
// range, else the bottom or the one above it; a text naming the key; two own key codes.
inline SettingValue otherValue(const SettingDescriptor &setting,
                               std::initializer_list<SettingValue> avoided)
{
    const auto isAvoided = [avoided](const SettingValue &value) {
        return std::find(avoided.begin(), avoided.end(), value) != avoided.end();
    };
    if (std::holds_alternative<TextSetting>(setting.field))
        return QStringLiteral("Walked %1").arg(QLatin1String(setting.key));
    if (std::holds_alternative<KeyCodesSetting>(setting.field)) {
        OwnKeyCodes codes{};
        codes[3] = 65;
        codes[Limits::kKeySlotCount - 1] = 120;
        return codes;
    }
    const SettingRange range = setting.range;
    const bool bounded = range.minimum != SettingRange().minimum;
    const std::vector<int> candidates =
        bounded ? std::vector<int>{range.maximum, range.minimum, range.minimum + 1}
                : std::vector<int>{7, 8, 9};
    for (const int candidate : candidates) {
        if (!isAvoided(candidate))
            return candidate;
    }
    qFatal("no other value for %s", setting.key);
}

// The value a default gives the setting.
inline SettingValue defaultValue(const SettingDescriptor &setting, const SettingDefault &value)
{
    if (std::holds_alternative<TextSetting>(setting.field))
        return value.toText();
    if (std::holds_alternative<KeyCodesSetting>(setting.field)) {
        OwnKeyCodes codes;
        codes.fill(value.number);
        return codes;
    }
    return value.number;
}

namespace QTest {
template <> inline char *toString(const SettingValue &value)
{
    if (const int *number = std::get_if<int>(&value))
        return toString(*number);
    if (const QString *text = std::get_if<QString>(&value))
        return toString(*text);
    QStringList codes;
    for (const int code : std::get<OwnKeyCodes>(value))
        codes << QString::number(code);
    return toString(codes.join(u' '));
}
} // namespace QTest
