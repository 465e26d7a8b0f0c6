/*
 * Shows the journal's event categories as a wrapping row of chips and keeps the selected one in
 * step with the filter state. start() asks the notifier to load the dictionary; when the state
 * brings a different one, showTypes() rebuilds the chips, while a change of the chosen type alone
 * goes to showSelection(). A tap does not mark its chip directly: it tells the notifier, and the
 * mark follows from the state.
 */
#include "areas/journal/widgets/JournalFilterExtras.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/journal/EventCategoryLabel.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/widgets/JournalFilterChips.h"
#include "kit/components/WrapLayout.h"

#include <QtCore/QTimer>

namespace zt {

namespace {

// Decides which dictionary entries get a chip, not their order, which stays that of the
// dictionary. The match is exact and case-sensitive.
const QStringList kCategoryNames{QStringLiteral("ALARM"),
                                 QStringLiteral("INCIDENTS"),
                                 QStringLiteral("SERVICE"),
                                 QStringLiteral("NORMAL"),
                                 QStringLiteral("SECURITY_ACTIVATE"),
                                 QStringLiteral("SECURITY_DEACTIVATE")};

// The category label for the upper-cased name wins, then the dictionary's description, and the
// bare name is the last resort.
QString chipLabel(const JournalEventType& type)
{
    if (const auto label = eventCategoryLabel(type.name.toUpper()))
        return *label;
    return type.description.isEmpty() ? type.name : type.description;
}

} // namespace

JournalFilterExtras::JournalFilterExtras(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("journalFilterExtras"));
    m_chips = new WrapLayout(10, 10, this);
    showTypes(scope.read(journalFilterProvider));
    keep(m_scope.listen(journalFilterProvider,
                        [this](const JournalState& before, const JournalState& next) {
                            // Chips made anew only for another dictionary, so that the keyboard and
                            // a running colour change stay on them.
                            if (next.eventTypes != m_shownTypes)
                                showTypes(next);
                            else if (before.typeId != next.typeId)
                                showSelection(next.typeId);
                        }));
}

bool JournalFilterExtras::isCategoryName(const QString& name)
{
    return kCategoryNames.contains(name);
}

QList<JournalTypeChip*> JournalFilterExtras::chips() const
{
    QList<JournalTypeChip*> found;
    // The cast relies on showTypes() putting nothing but JournalTypeChip widgets into this layout.
    for (int at = 0; at < m_chips->count(); ++at)
        found.append(static_cast<JournalTypeChip*>(m_chips->itemAt(at)->widget()));
    return found;
}

void JournalFilterExtras::start()
{
    // Outside the set-up, once it is done.
    QTimer::singleShot(0, this,
                       [this] { m_scope.notifier(journalFilterProvider).loadJournalEventTypes(); });
}

void JournalFilterExtras::showSelection(const QString& typeId)
{
    const QList<JournalTypeChip*> shown = chips();
    // Chips and m_ids run in parallel, so position picks the id. An id that matches none leaves
    // every chip unselected.
    for (qsizetype at = 0; at < shown.size(); ++at)
        shown.at(at)->setSelected(m_ids.at(at) == typeId);
}

void JournalFilterExtras::showTypes(const JournalState& state)
{
    // The whole dictionary is remembered, skipped entries included, because the listener compares
    // it with the state's full list.
    m_shownTypes = state.eventTypes;
    m_chips->clearWidgets();
    m_ids.clear();
    for (const JournalEventType& type : state.eventTypes) {
        if (!isCategoryName(type.name))
            continue;
        // Copied so that the tap's callback keeps its own id after the loop and after the state
        // has changed.
        const QString id = type.id;
        m_ids.append(id);
        m_chips->addWidget(new JournalTypeChip(
            chipLabel(type), type.id == state.typeId,
            [this, id] { m_scope.notifier(journalFilterProvider).selectJournalEventType(id); },
            this));
    }
    // Told after a rebuild, even one that leaves no chips, but not after a mere change of
    // selection.
    if (m_changed)
        m_changed();
}

} // namespace zt
