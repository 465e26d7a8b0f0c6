#include "areas/monitoring/widgets/IncidentQueueView.h"

#include "app/async/Futures.h"
#include "app/router/RouterProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/MonitoringPermissions.h"
#include "areas/monitoring/MonitoringRoutes.h"
#include "areas/monitoring/texts/MonitoringTexts.h"
#include "areas/monitoring/widgets/ConfirmDialog.h"
#include "areas/monitoring/widgets/IncidentListParts.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/QueueColours.h"
#include "areas/monitoring/widgets/QueueIncidentPanel.h"
#include "areas/monitoring/widgets/TakeAllButton.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

constexpr int kHeaderHeight = 35;

// The queue's column: a line down its right edge.
class QueueColumn : public QWidget
{
public:
    explicit QueueColumn(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(width() - 1, 0, 1, height()), colourAt(kQueueDivider));
    }
};

} // namespace

IncidentQueueView::IncidentQueueView(ProviderScope& scope, std::function<void()> onTaken,
                                     QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider)), m_router(scope.read(routerProvider)),
      m_onTaken(std::move(onTaken)), m_model(new IncidentQueueModel(m_time, this))
{
    setObjectName(QStringLiteral("incidentQueueView"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);

    auto* queue = new QueueColumn(this);
    auto* queueColumn = new QVBoxLayout(queue);
    queueColumn->setContentsMargins(0, 0, 1, 0);
    queueColumn->setSpacing(0);
    auto* header = new Surface(queue);
    header->setObjectName(QStringLiteral("incidentQueueHeader"));
    header->setFixedHeight(kHeaderHeight);
    header->setUnderline(colourAt(kQueueDivider), 1);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 0, 12, 1);
    headerRow->setSpacing(0);
    incidentlist::addColumnCaptions(headerRow, header);
    headerRow->addSpacing(8);
    m_takeAll = new TakeAllButton([this] { onTakeAll(); }, header);
    headerRow->addWidget(m_takeAll, 0, Qt::AlignVCenter);
    m_takeAll->setVisible(m_scope.read(canProcessAnyProvider));
    queueColumn->addWidget(header);

    // The message lies over the table rather than in its place: a hidden table would drop the
    // keyboard each time the queue empties.
    auto* body = new QWidget(queue);
    auto* bodyCell = new QGridLayout(body);
    bodyCell->setContentsMargins(0, 0, 0, 0);
    m_table = new IncidentQueueTable(*m_model, m_time, body);
    m_bodyMessage = incidentlist::centredMessage(body);
    bodyCell->addWidget(m_table, 0, 0);
    bodyCell->addWidget(m_bodyMessage, 0, 0);
    queueColumn->addWidget(body, 1);
    m_table->setOnRowPressed([this](const QString& id) { setSelectedIncidentId(id); });
    // Enter does what the take button does, and only while the button is there to press.
    m_table->setOnEnter([this] {
        if (m_panel && m_panel->showsTakeArea())
            m_panel->takeButton()->press();
    });
    row->addWidget(queue, 5);

    auto* side = new QWidget(this);
    m_panelPages = new QStackedLayout(side);
    m_panelMessage = incidentlist::centredMessage(side);
    m_panelMessage->setText(MonitoringTexts::queueSelectIncident());
    auto* holder = new QWidget(side);
    m_panelHolder = new QVBoxLayout(holder);
    m_panelHolder->setContentsMargins(0, 0, 0, 0);
    m_panelPages->addWidget(m_panelMessage);
    m_panelPages->addWidget(holder);
    row->addWidget(side, 5);

    rebuild(m_scope.read(incidentQueueProvider));
}

IncidentQueueView::~IncidentQueueView() = default;

void IncidentQueueView::start()
{
    keep(m_scope.listen(incidentQueueProvider,
                        [this](const IncidentQueueState& before, const IncidentQueueState& next) {
                            rebuildAfter(before, next);
                        }));
    keep(m_scope.listen(canProcessAnyProvider, [this](bool& can) { m_takeAll->setVisible(can); }));
    const int routeListener = m_router.subscribe([this] { refreshPanelSoon(); });
    onRelease([router = &m_router, routeListener] { router->unsubscribe(routeListener); });
    m_table->setOnNearEnd(
        [this] { m_scope.notifier(incidentQueueProvider).loadMoreNewIncidents(); });
    // The accent turns red with the first waiting incident; the page takes it at once.
    const int accentListener = AlarmAccent::subscribe([this](bool) { applyAccent(); });
    onRelease([accentListener] { AlarmAccent::unsubscribe(accentListener); });
    // A task of its own: the page is on screen before the queue is asked for.
    QTimer::singleShot(0, this, [this] {
        IncidentQueueNotifier& queue = m_scope.notifier(incidentQueueProvider);
        queue.reloadNewIncidents().then(
            guarded(&queue, [&queue] { queue.refreshIncidentCounts(); }));
    });
    rebuild(m_scope.read(incidentQueueProvider));
}

void IncidentQueueView::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // The operator works the queue from the keyboard as soon as it shows: the page that held
    // the focus before is going. A dialog over the window keeps it, though.
    for (QWidget* holder = window()->focusWidget(); holder; holder = holder->parentWidget()) {
        if (dynamic_cast<OverlayDialog*>(holder))
            return;
    }
    m_table->setFocus(Qt::OtherFocusReason);
}

void IncidentQueueView::applyAccent()
{
    const QColor accent = colourAt(accentColour());
    m_takeAll->setFill(accent);
    m_table->setAccent(accent);
    if (m_panel)
        m_panel->setAccent(accent);
}

void IncidentQueueView::rebuild(const IncidentQueueState& state)
{
    rebuildAfter({}, state);
}

void IncidentQueueView::rebuildAfter(const IncidentQueueState& before,
                                     const IncidentQueueState& state)
{
    // The shared list tells that the model shows what the step started from, or, the list shown
    // itself, that only something beside the rows changed (the totals, a load's flags): then the
    // rows are not compared again, which costs the whole queue.
    const auto isShown = [this](const IncidentRows& items) {
        return items.sharesWith(m_shownItems);
    };
    const bool stepOnShown =
        state.lastStep.follows(before.lastStep) && isShown(before.items) && !m_shownItems.isEmpty();
    if (stepOnShown)
        m_model->applyStep(state.items, state.lastStep);
    else if (!isShown(state.items))
        m_model->setIncidents(state.items);
    m_shownItems = state.items;
    using Footer = IncidentQueueModel::Footer;
    // An empty queue shows its message, and no footer under it.
    m_model->setFooter(state.items.isEmpty() ? Footer::gap
                       : state.busy()        ? Footer::loading
                       : state.hasNext       ? Footer::gap
                                             : Footer::allLoaded);
    if (state.items.isEmpty()) {
        if (state.busy())
            incidentlist::setMessage(m_bodyMessage, MonitoringTexts::queueLoading(), 12);
        else
            incidentlist::setMessage(m_bodyMessage, MonitoringTexts::queueEmpty(), 11);
    }
    m_bodyMessage->setVisible(state.items.isEmpty());
    refreshPanelSoon();
}

void IncidentQueueView::refreshPanelSoon()
{
    if (m_panelRefreshPosted)
        return;
    m_panelRefreshPosted = true;
    QTimer::singleShot(0, this, [this] { refreshPanelNow(); });
}

void IncidentQueueView::refreshPanelNow()
{
    m_panelRefreshPosted = false;
    // The route is read here rather than when it changes: an alarm moves the route before its
    // incident reaches the queue, and by now the queue holds it.
    openIncidentOfRoute();
    refreshPanel();
}

void IncidentQueueView::openIncidentOfRoute()
{
    const Location& location = m_router.state().location;
    if (location.path != routes::monitoring)
        return;
    const std::optional<QString> id = location.queryValue(QStringLiteral("incidentId"));
    if (!id || id->isEmpty())
        return;
    const QString key = *id + u'|' + location.queryValue(QStringLiteral("at")).value_or(QString());
    // One that is not in the queue yet is not remembered: a later reload may bring it.
    if (key == m_lastOpenedKey || m_model->rowOf(*id) < 0)
        return;
    m_lastOpenedKey = key;
    selectIncident(*id);
}

void IncidentQueueView::setSelectedIncidentId(const std::optional<QString>& id)
{
    selectIncident(id);
    refreshPanel();
}

void IncidentQueueView::selectIncident(const std::optional<QString>& id)
{
    m_selectedId = id;
    m_table->setSelectedId(id);
}

void IncidentQueueView::refreshPanel()
{
    // Never a copy of its own: the selected incident is whatever the queue now holds by its id.
    const int row = m_selectedId ? m_model->rowOf(*m_selectedId) : -1;
    if (row < 0) {
        if (m_panel) {
            m_panel->hide();
            m_panel->deleteLater();
            m_panel = nullptr;
        }
        m_canProcessObject.cancel();
        m_panelObjectNumber.clear();
        m_panelPages->setCurrentWidget(m_panelMessage);
        return;
    }
    const Incident& incident = m_model->incidentAt(row);
    if (m_panel && m_panel->incident() == incident)
        return;
    if (!m_panel || m_panelObjectNumber != incident.objectNumber) {
        m_panelObjectNumber = incident.objectNumber;
        m_canProcessObject = m_scope.listen(canProcessObjectProvider(m_panelObjectNumber),
                                            [this](bool&) { refreshTakeArea(); });
    }
    const bool canTake = m_scope.read(canProcessObjectProvider(m_panelObjectNumber));
    // The panel is made once and then shows whichever incident is opened: a burst of alarms,
    // each opening its incident, changes its texts rather than making a panel each.
    if (m_panel) {
        m_panel->setIncident(incident);
        m_panel->setCanTake(canTake);
        return;
    }
    m_panel = new QueueIncidentPanel(m_scope, incident, m_objectEventsExpanded, canTake,
                                     {.onTake =
                                          [this] {
                                              if (m_panel)
                                                  onTakeIncident(m_panel->incident());
                                          },
                                      .onToggleObjectEvents = [this] { toggleObjectEvents(); }});
    m_panelHolder->addWidget(m_panel);
    m_panelPages->setCurrentIndex(1);
}

void IncidentQueueView::refreshTakeArea()
{
    if (m_panel)
        m_panel->setCanTake(m_scope.read(canProcessObjectProvider(m_panelObjectNumber)));
}

void IncidentQueueView::toggleObjectEvents()
{
    m_objectEventsExpanded = !m_objectEventsExpanded;
    if (m_panel)
        m_panel->setObjectEventsExpanded(m_objectEventsExpanded);
}

QString IncidentQueueView::bodyMessage() const
{
    return m_bodyMessage->isHidden() ? QString() : m_bodyMessage->text();
}

QString IncidentQueueView::panelMessage() const
{
    return m_panelPages->currentWidget() == m_panelMessage ? m_panelMessage->text() : QString();
}

void IncidentQueueView::onTakeIncident(const Incident& incident)
{
    m_scope.notifier(incidentQueueProvider).take(incident.id).then(whileShown([this](bool taken) {
        if (!taken) {
            showToast(this, MonitoringTexts::incidentTakeFailed(), m_time);
            return;
        }
        setSelectedIncidentId(std::nullopt);
        showToast(this, MonitoringTexts::incidentTaken(), m_time);
        if (m_onTaken)
            m_onTaken();
    }));
}

void IncidentQueueView::onTakeAll()
{
    // Once the operator said yes the take goes ahead; only its toast needs the page.
    auto toast = whileShown([this](bool taken) {
        showToast(this,
                  taken ? MonitoringTexts::allIncidentsTaken()
                        : MonitoringTexts::bulkActionFailed(),
                  m_time);
    });
    ProviderScope* scope = &m_scope;
    ConfirmDialog::ask(this, MonitoringTexts::takeAllQuestion()).then([scope, toast](bool yes) {
        if (yes)
            scope->notifier(incidentQueueProvider).takeAll().then(toast);
    });
}

} // namespace zt
