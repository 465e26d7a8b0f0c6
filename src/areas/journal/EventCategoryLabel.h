#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt {

// The label of an event category code in the current language; none for a code outside the
// table. The code is compared as given: callers upper-case it first.
std::optional<QString> eventCategoryLabel(const QString& code);

} // namespace zt
