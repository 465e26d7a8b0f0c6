#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <variant>

namespace zt {

// One stored preference: the five types the store keeps apart.
using PreferenceValue = std::variant<bool, qint64, double, QString, QStringList>;
using PreferenceMap = QHash<QString, PreferenceValue>;

} // namespace zt
