#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt {

// The label of a task status, compared exactly: the four known codes in the language of the
// moment ("IN_PROGRESS" is "EN ROUTE"), any other code as it came, and "TASK" for none.
QString teamStatusLabel(const QString& status);

// The whole minutes to arrival, rounded up: 60 s is 1, 61 s is 2. A negative time gives what
// the same rule gives (−59 s is 0 minutes); none stays none.
std::optional<qint64> etaMinutes(std::optional<int> etaSeconds);

// "12 min" in the language of the moment; empty without a time of arrival.
QString etaText(std::optional<int> etaSeconds);

} // namespace zt
