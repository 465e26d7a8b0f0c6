#pragma once

#include "areas/journal/JournalExportFormat.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

class QWidget;

namespace zt {

class ProviderScope;

// The export menu's handler: runs saveJournalExport in that format and, while the panel is
// still shown, tells its message as a toast ("Log saved" when there is none). A message that
// says the user lacks the right reloads the privileges, so that the export control follows the
// user's current rights. Completes when all of it is done; never fails.
QFuture<void> runJournalExport(ProviderScope& scope, JournalExportFormat format, QWidget* panel);

// The same telling for an export already started: its message, none when it was saved.
QFuture<void> tellJournalExport(ProviderScope& scope, QFuture<std::optional<QString>> saved,
                                QWidget* panel);

} // namespace zt
