#pragma once

#include <QtCore/QString>

// The journal's preference keys (bare: the store adds its own prefix on disk).
namespace zt::prefkeys {

inline const QString journalColumnWidths = QStringLiteral("journal.column_widths");

} // namespace zt::prefkeys
