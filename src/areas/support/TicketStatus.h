#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>

namespace zt {

// The status codes the console sends and recognises; the service's are compared upper-cased.
namespace ticketStatus {
inline const QString fresh = QStringLiteral("NEW");
inline const QString inProgress = QStringLiteral("IN_PROGRESS");
inline const QString resolved = QStringLiteral("RESOLVED");
inline const QString done = QStringLiteral("DONE");
inline const QString closed = QStringLiteral("CLOSED");
} // namespace ticketStatus

// How a status is shown: its label in the current language and the colour of its dot, badge
// and chip (0xRRGGBB).
struct TicketStatusStyle
{
    QString label;
    quint32 rgb = 0;
};

// An unknown status shows its own text ("—" when empty), in grey.
TicketStatusStyle ticketStatusStyle(const QString& status);

// The category's label in the current language; "—" when absent or empty, the text itself when
// unknown.
QString ticketCategoryLabel(const std::optional<QString>& category);

// The grey of unknown statuses, the category badge and the small print.
inline constexpr quint32 ticketGreyRgb = 0x8E8E93;

} // namespace zt
