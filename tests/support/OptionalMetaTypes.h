#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <optional>

// The optional values that data-driven tests pass as columns, declared once so that the tests
// of one bundle can share them.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)
