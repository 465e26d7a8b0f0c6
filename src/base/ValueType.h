#pragma once

#include <QtCore/QString>

#include <string_view>
#include <tuple>

// Lists the fields of a value type once, in the class body and followed by a semicolon:
//
//     ZT_VALUE(MonitoringPrefs, vestaDesktopHandling, sound, customSounds);
//
// Equality compares the listed fields, fields() hands them out as a tuple of references (for
// hashFields in base/FieldHash.h), and toString() is declared for the type's source file to
// define, usually as `return TextForm(*this).str();`, so that the header needs no text machinery.
// A field left out of the list is left out of all three; a member named m_items prints as items.
#define ZT_VALUE(Type, ...)                                                                        \
    static constexpr std::string_view ztTypeName{#Type};                                           \
    static constexpr std::string_view ztFieldNames{#__VA_ARGS__};                                  \
    auto fields() const                                                                            \
    {                                                                                              \
        return std::tie(__VA_ARGS__);                                                              \
    }                                                                                              \
    bool operator==(const Type& other) const                                                       \
    {                                                                                              \
        return fields() == other.fields();                                                         \
    }                                                                                              \
    QString toString() const
