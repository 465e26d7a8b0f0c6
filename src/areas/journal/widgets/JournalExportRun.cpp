/*
 * Starts a journal export and reports its end to the panel that asked for it. runJournalExport()
 * only starts the export and passes the future on; tellJournalExport() attaches the toast and the
 * reload of privileges after a denial.
 */
#include "areas/journal/widgets/JournalExportRun.h"

#include "api/access/Privileges.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/journal/JournalExportMessages.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/texts/JournalTexts.h"
#include "kit/components/Toast.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace zt {

QFuture<void> runJournalExport(ProviderScope& scope, JournalExportFormat format, QWidget* panel)
{
    return tellJournalExport(scope, scope.notifier(journalFilterProvider).saveJournalExport(format),
                             panel);
}

QFuture<void> tellJournalExport(ProviderScope& scope, QFuture<std::optional<QString>> saved,
                                QWidget* panel)
{
    // The panel may be destroyed before the export ends, so it is held weakly. The scope and time
    // source are plain pointers and must outlive the continuation.
    QPointer<QWidget> shown(panel);
    ProviderScope* root = &scope;
    TimeSource* time = &scope.read(timeSourceProvider);
    return saved
        .then([shown, root, time](const std::optional<QString>& message) {
            // A closed or hidden panel also skips the privilege reload below.
            if (!shown || !shown->isVisible())
                return;
            showToast(shown, message.value_or(JournalTexts::logSaved()), *time);
            if (message && isJournalExportDenial(*message))
                root->notifier(privilegesProvider).reloadPrivileges().onFailed([] {});
        })
        .onFailed([] {});
}

} // namespace zt
