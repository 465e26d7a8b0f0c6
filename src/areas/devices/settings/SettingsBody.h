#pragma once

#include "base/Enumeration.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What fills a settings panel under its toolbar and notice.
ZT_ENUM(SettingsBody, progress, retry, empty, content)

// In this order: a progress circle while loading; the retry view after a failed load while the
// panel holds no data (a failed reload keeps showing what is held); the panel's empty text when
// a good load brought nothing; else the content.
SettingsBody chooseSettingsBody(bool loading, bool loadFailed, bool holdsData);

// Local time as two-digit day, ".", month, ".", the year, a blank and the 24-hour "HH:mm".
QString formatShortDateTime(const QDateTime& at);

// The last line of a setting the service stamps: the label ("Applied "), the time, ", " and
// who changed it, "—" when the service names nobody; none without a time.
std::optional<QString> settingsFooterLine(const QString& label, const std::optional<QDateTime>& at,
                                          const std::optional<QString>& by);

} // namespace zt
