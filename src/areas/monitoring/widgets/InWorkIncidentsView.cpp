#include "areas/monitoring/widgets/InWorkIncidentsView.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentObject.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/texts/MonitoringTexts.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

namespace zt {

InWorkIncidentsView::InWorkIncidentsView(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("inWorkIncidentsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    column->addWidget(makeLabel(MonitoringTexts::tabInWork(), 18, QFont::DemiBold,
                                colourAt(palette::white), this));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    column->addWidget(m_list, 1);
    rebuild(m_scope.read(inWorkIncidentsProvider));
}

void InWorkIncidentsView::start()
{
    keep(m_scope.listen(
        inWorkIncidentsProvider,
        [this](const InWorkIncidentsState&, const InWorkIncidentsState& next) { rebuild(next); }));
    // The list in work is loaded whenever its page is shown.
    QTimer::singleShot(
        0, this, [this] { m_scope.notifier(inWorkIncidentsProvider).reloadInWorkIncidents(); });
}

void InWorkIncidentsView::rebuild(const InWorkIncidentsState& state)
{
    m_list->clear();
    for (const IncidentRow& incident : state.items) {
        const QString label = objectLabel(*incident);
        auto* item = new QListWidgetItem(roomText(label, text_room::line), m_list);
        item->setToolTip(cutTextToolTip(label, text_room::line));
    }
}

QStringList InWorkIncidentsView::incidentLabels() const
{
    QStringList labels;
    for (int row = 0; row < m_list->count(); ++row)
        labels.append(m_list->item(row)->text());
    return labels;
}

} // namespace zt
