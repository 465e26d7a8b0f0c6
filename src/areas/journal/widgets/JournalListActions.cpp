/*
 * Binds the journal table's requests to the console. Each action is a closure that looks up its
 * notifier or opener in the scope when it is called. The scope is captured by reference and must
 * outlive the actions; the context is held weakly, so the two dialog actions do nothing once it is
 * destroyed.
 */
#include "areas/journal/widgets/JournalListActions.h"

#include "areas/journal/JournalColumnWidthsNotifier.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/JournalRowLook.h"
#include "areas/journal/texts/JournalListTexts.h"
#include "areas/journal/widgets/EventLocationDialog.h"
#include "areas/journal/widgets/IncidentHistoryOpener.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace zt {

QString journalPlaceSubtitle(const JournalEvent& event)
{
    QStringList parts;
    if (!event.hubNumber.isEmpty())
        parts << JournalListTexts::objectCaption().arg(event.hubNumber);
    if (!event.address.isEmpty())
        parts << event.address;
    // The separator goes between parts only: an address alone gives "Abai 10", and no parts give
    // an empty string.
    return parts.join(QStringLiteral(" · "));
}

JournalListActions journalListActions(ProviderScope& scope, QWidget* context)
{
    QPointer<QWidget> over(context);
    JournalListActions actions;
    actions.loadMore = [&scope] { scope.notifier(journalFilterProvider).loadMoreJournal(); };
    actions.toggleCode = [&scope](const QString& code) {
        scope.notifier(journalFilterProvider).toggleJournalEventCode(code);
    };
    actions.setObjectNumber = [&scope](const QString& number) {
        scope.notifier(journalFilterProvider).setJournalObjectNumber(number);
    };
    actions.openIncidentHistory = [&scope, over](const QString& incidentId) {
        const IncidentHistoryOpener& opener = scope.read(incidentHistoryOpenerProvider);
        // Calling an empty std::function throws, so an opener without a function is passed over.
        if (opener.open && over)
            opener.open(over, scope, incidentId);
    };
    actions.showOnMap = [&scope, over](const JournalEvent& event) {
        // The place test comes before the coordinates are dereferenced below; an event without a
        // place opens no dialog.
        if (!over || !hasJournalPlace(event))
            return;
        showEventLocationDialog(over, scope, {*event.latitude, *event.longitude},
                                journalRowLook(event).text, journalPlaceSubtitle(event));
    };
    actions.resizeColumn = [&scope](JournalColumn column, double dx) {
        scope.notifier(journalColumnWidthsProvider).resizeJournalColumn(column, dx);
    };
    return actions;
}

} // namespace zt
