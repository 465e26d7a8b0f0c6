/*
 * An empty widget with just an object name; the scope is ignored.
 */
#include "areas/journal/widgets/JournalFilterPanelStandIn.h"

namespace zt {

JournalFilterPanel::JournalFilterPanel(ProviderScope&, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("journalFilterPanel"));
}

} // namespace zt
