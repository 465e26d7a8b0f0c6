#include "areas/monitoring/widgets/InWorkIncidentsView.h"

#include "app/UiChoicesNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/MonitoringKeys.h"
#include "areas/monitoring/MonitoringPermissions.h"
#include "areas/monitoring/ResponderStatusOverrides.h"
#include "areas/monitoring/texts/InWorkTexts.h"
#include "areas/monitoring/texts/MonitoringTexts.h"
#include "areas/monitoring/widgets/ConfirmDialog.h"
#include "areas/monitoring/widgets/FinishAllButton.h"
#include "areas/monitoring/widgets/InWorkIncidentPanel.h"
#include "areas/monitoring/widgets/IncidentListParts.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentSidePanel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedLayout>

#include <algorithm>

namespace zt {

namespace {

constexpr int kSidePanelWidth = 360;
// The table's fixed columns with a little of the object's name, the middle panel's facts and the
// side panel side by side.
constexpr int kMinimumPageWidth = 1240;
constexpr quint32 kTableFill = 0x0AFFFFFF; // white at 4 %

// Scrolls its page sideways only: the page is as wide as the view, never narrower than its
// minimum, and always as high as the view, since each column scrolls on its own.
class SidewaysScroll : public QScrollArea
{
public:
    explicit SidewaysScroll(QWidget* parent) : QScrollArea(parent) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        fit();
    }
    bool viewportEvent(QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return QScrollArea::viewportEvent(event);
    }

private:
    void fit()
    {
        if (QWidget* page = widget())
            page->resize(std::max(page->minimumWidth(), viewport()->width()), viewport()->height());
    }
};

Surface* roundedBox(quint32 fill, QWidget* parent)
{
    auto* box = new Surface(parent);
    box->setFill(QColor::fromRgba(fill));
    box->setRadius(12);
    return box;
}

} // namespace

InWorkIncidentsView::InWorkIncidentsView(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider)),
      m_model(new IncidentQueueModel(m_time, this, IncidentListKind::inWork)),
      m_overrides(std::make_unique<ResponderStatusOverrides>())
{
    setObjectName(QStringLiteral("inWorkIncidentsView"));
    // Three columns need their room: in the smallest window the page scrolls sideways rather
    // than cut the object's facts or the table's header.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new SidewaysScroll(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* columns = new QWidget(scroll);
    columns->setMinimumWidth(kMinimumPageWidth);
    scroll->setWidget(columns);
    page->addWidget(scroll);
    auto* row = new QHBoxLayout(columns);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);

    Surface* list = roundedBox(kTableFill, columns);
    list->setObjectName(QStringLiteral("inWorkTable"));
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    auto* header = new QWidget(list);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 12, 12, 12);
    headerRow->setSpacing(0);
    incidentlist::addColumnCaptions(headerRow, header);
    headerRow->addSpacing(8);
    m_finishAll = new FinishAllButton([this] { onFinishAll(); }, header);
    headerRow->addWidget(m_finishAll, 0, Qt::AlignVCenter);
    m_finishAll->setVisible(m_scope.read(canProcessAnyProvider));
    listColumn->addWidget(header);

    // The message lies over the table, so the table keeps the keyboard when the list empties.
    auto* body = new QWidget(list);
    auto* bodyCell = new QGridLayout(body);
    bodyCell->setContentsMargins(0, 0, 0, 0);
    m_table = new IncidentQueueTable(*m_model, m_time, body);
    m_bodyMessage = incidentlist::centredMessage(body);
    bodyCell->addWidget(m_table, 0, 0);
    bodyCell->addWidget(m_bodyMessage, 0, 0);
    listColumn->addWidget(body, 1);
    m_table->setOnRowPressed([this](const QString& id) { select(id); });
    row->addWidget(list, 4);

    m_middle = roundedBox(palette::pageBackground, columns);
    m_middle->setObjectName(QStringLiteral("inWorkMiddlePanel"));
    m_middlePages = new QStackedLayout(m_middle);
    m_middleMessage = incidentlist::centredMessage(m_middle);
    m_middleMessage->setText(InWorkTexts::selectIncident());
    m_middlePages->addWidget(m_middleMessage);
    row->addWidget(m_middle, 5);

    m_side = new IncidentSidePanel(m_scope, *m_overrides, columns);
    m_side->setFixedWidth(kSidePanelWidth);
    row->addWidget(m_side);

    rebuild(m_scope.read(inWorkIncidentsProvider));
}

InWorkIncidentsView::~InWorkIncidentsView()
{
    // The side panel listens to the overrides, which go with this page before its children.
    delete m_side;
}

void InWorkIncidentsView::start()
{
    keep(m_scope.listen(
        inWorkIncidentsProvider,
        [this](const InWorkIncidentsState&, const InWorkIncidentsState& next) { rebuild(next); }));
    keep(
        m_scope.listen(canProcessAnyProvider, [this](bool& can) { m_finishAll->setVisible(can); }));
    m_table->setOnNearEnd(
        [this] { m_scope.notifier(inWorkIncidentsProvider).loadMoreInWorkIncidents(); });
    const int accentListener = AlarmAccent::subscribe([this](bool) { applyAccent(); });
    onRelease([accentListener] { AlarmAccent::unsubscribe(accentListener); });
    // A task of its own, once the page is on screen: the list in work is loaded whenever its
    // page is shown, and the causes the completion offers once.
    QTimer::singleShot(0, this, [this] {
        m_scope.notifier(inWorkIncidentsProvider).reloadInWorkIncidents();
        m_scope.notifier(incidentQueueProvider).loadIncidentCausesOnce();
    });
    rebuild(m_scope.read(inWorkIncidentsProvider));
}

void InWorkIncidentsView::applyAccent()
{
    const QColor accent = colourAt(accentColour());
    m_finishAll->setAccent(accent);
    m_table->setAccent(accent);
}

void InWorkIncidentsView::rebuild(const InWorkIncidentsState& state)
{
    m_model->setIncidents(state.items);
    using Footer = IncidentQueueModel::Footer;
    m_model->setFooter(state.items.isEmpty() ? Footer::gap
                       : state.busy()        ? Footer::loading
                       : state.hasNext       ? Footer::gap
                                             : Footer::allLoaded);
    if (state.items.isEmpty()) {
        if (state.loading)
            incidentlist::setMessage(m_bodyMessage, MonitoringTexts::queueLoading(), 12);
        else
            incidentlist::setMessage(m_bodyMessage, InWorkTexts::empty(), 11);
    }
    m_bodyMessage->setVisible(state.items.isEmpty());
    m_table->setSelectedId(state.selectedId);
    refreshMiddle(state);
}

void InWorkIncidentsView::refreshMiddle(const InWorkIncidentsState& state)
{
    const std::optional<Incident> incident = state.findSelectedIncident();
    if (!incident) {
        m_middlePages->setCurrentWidget(m_middleMessage);
        return;
    }
    if (m_panel) {
        m_panel->setIncident(*incident);
    } else {
        m_panel = new InWorkIncidentPanel(
            m_scope, *incident, m_objectEventsExpanded, [this] { toggleObjectEvents(); }, m_middle);
        m_middlePages->addWidget(m_panel);
    }
    m_middlePages->setCurrentWidget(m_panel);
}

void InWorkIncidentsView::toggleObjectEvents()
{
    m_objectEventsExpanded = !m_objectEventsExpanded;
    if (m_panel)
        m_panel->setObjectEventsExpanded(m_objectEventsExpanded);
}

void InWorkIncidentsView::select(const QString& incidentId)
{
    m_scope.notifier(inWorkIncidentsProvider).selectInWorkIncident(incidentId);
    // The side panel opens on the contact persons for every incident picked.
    m_scope.notifier(uiChoicesProvider)
        .setUiChoice(uichoice::monitoringActiveRight, QStringLiteral("contacts"));
}

void InWorkIncidentsView::onFinishAll()
{
    // Once the operator said yes the completion goes ahead; only its toast needs the page.
    auto toast = whileShown([this](bool finished) {
        showToast(this, finished ? InWorkTexts::allFinished() : InWorkTexts::finishAllFailed(),
                  m_time);
    });
    ProviderScope* scope = &m_scope;
    ConfirmDialog::ask(this, InWorkTexts::finishAllQuestion()).then([scope, toast](bool yes) {
        if (yes)
            scope->notifier(inWorkIncidentsProvider).completeAll().then(toast);
    });
}

QString InWorkIncidentsView::bodyMessage() const
{
    return m_bodyMessage->isHidden() ? QString() : m_bodyMessage->text();
}

QString InWorkIncidentsView::panelMessage() const
{
    return m_middlePages->currentWidget() == m_middleMessage ? m_middleMessage->text() : QString();
}

} // namespace zt
