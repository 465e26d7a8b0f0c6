/*
 * Builds the toolbar and the stacked body of the objects page and keeps both in step with the list
 * state. Searching, refreshing, choosing a row and nearing the table's end all go to the notifier
 * of objectsListProvider; the answer comes back as a state change, on which render picks one of
 * three pages: the requests, the empty text or the table. The toolbar follows the panel's width
 * instead, through resizeEvent and fitToolbar.
 */
#include "areas/objects/widgets/ObjectsTablePanel.h"

#include "api/access/Privileges.h"
#include "api/session/AuthNotifier.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/ObjectFilters.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/texts/ObjectListTexts.h"
#include "areas/objects/widgets/DeviceQrDialog.h"
#include "areas/objects/widgets/MonitoringRequestsView.h"
#include "areas/objects/widgets/ObjectsTable.h"
#include "areas/objects/widgets/export/ObjectsListExport.h"
#include "areas/objects/widgets/list/ExportMenuButton.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "base/Palette.h"
#include "kit/components/ListSearchToolbar.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

constexpr int kActionSpacing = 20;
// The search pill, the space after it and the toolbar's inset on both sides.
constexpr int kToolbarFixedPart = 320 + 8 + 2 * 12;

} // namespace

ObjectsTablePanel::ObjectsTablePanel(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("objectsTablePanel"));
    // One export at a time: a second choice while one runs would ask for a second file.
    m_exportAction = [this](ObjectExportFormat format) {
        if (m_exporting)
            return;
        m_exporting = true;
        // The callback takes the finished QFuture rather than a value, a form Qt also calls after
        // a failure, so a failed export can clear the flag as well.
        exportObjectsList(m_scope, format, this)
            .then(whileShown([this](QFuture<void>) { m_exporting = false; }))
            .onFailed([] {});
    };
    // The account kind and the privilege are read once, while the panel is built. The listener
    // below follows the list state only, so the set of buttons stays as it is made here.
    const ObjectsAccountKind kind = objectsAccountKind(scope.read(authProvider));
    const bool offersExport = kind == ObjectsAccountKind::ordinary;

    QList<QWidget*> actions;
    if (offersExport) {
        const bool allowed =
            hasPrivilege(scope.read(privilegesProvider), AppPrivilege::exportObjects);
        m_export = new ExportMenuButton(
            ObjectListTexts::exportData(), QStringLiteral("download"), !allowed,
            [this](ObjectExportFormat format) {
                // Looked up at the moment of the choice, so an action set later takes effect and
                // an empty one makes the choice do nothing. The one-at-a-time guard is part of the
                // default action; a replacement has to bring its own.
                if (m_exportAction)
                    m_exportAction(format);
            },
            this);
        m_export->setToolTip(allowed ? ObjectListTexts::exportData()
                                     : privilegeDeniedText(AppPrivilege::exportObjects));
        actions.append(m_export);
    }
    m_refresh = new ToolbarButton(
        CommonTexts::refresh(), QStringLiteral("refresh"),
        [this] { m_scope.notifier(objectsListProvider).loadObjectsList(); }, false, this);
    actions.append(m_refresh);
    if (offersExport) {
        m_qr = new ToolbarButton(
            ObjectListTexts::deviceQrCode(), QStringLiteral("qrCode"), [this] { openQrDialog(); },
            false, this);
        actions.append(m_qr);
    }
    m_add = new ToolbarButton(ObjectListTexts::addObject(), QStringLiteral("addCircle"), nullptr,
                              true, this);
    actions.append(m_add);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_toolbar = new ListSearchToolbar(
        [this](const QString& text) {
            m_scope.notifier(objectsListProvider).setObjectsSearch(text);
        },
        actions, this);
    auto* toolbarBox = new QVBoxLayout;
    toolbarBox->setContentsMargins(12, 12, 12, 12);
    toolbarBox->addWidget(m_toolbar);
    column->addLayout(toolbarBox);

    // Parent of all the pages, the requests view that render makes later included.
    auto* body = new QWidget(this);
    m_bodyWidget = body;
    m_body = new QStackedLayout(body);
    m_empty = makeLabel(QString(), 13, QFont::DemiBold, colourAt(palette::secondaryText), body);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_body->addWidget(m_empty);
    m_table = new ObjectsTable(
        scope.read(timeSourceProvider),
        [this](const MonitoredObject& object) {
            m_scope.notifier(objectsListProvider).selectObject(object);
        },
        [this] { m_scope.notifier(objectsListProvider).loadMoreObjects(); }, body);
    m_body->addWidget(m_table);
    column->addWidget(body, 1);

    // render uses m_body, m_empty and m_table, so the listening starts once all three exist. The
    // direct call after it shows the state that is already there.
    keep(m_scope.listen(objectsListProvider,
                        [this](const ObjectsListState&, const ObjectsListState&) { render(); }));
    render();
}

void ObjectsTablePanel::setExportAction(std::function<void(ObjectExportFormat)> action)
{
    m_exportAction = std::move(action);
}

void ObjectsTablePanel::start()
{
    // Outside the first build, so that the load's first state reaches a built panel.
    QTimer::singleShot(0, this, [this] {
        // The timer is dropped with a destroyed panel, but one released between start() and this
        // turn of the event loop may still exist.
        if (!isReleased())
            m_scope.notifier(objectsListProvider).loadObjectsList();
    });
}

void ObjectsTablePanel::render()
{
    const ObjectsListState& state = m_scope.read(objectsListProvider);
    // Requests come before everything else: while they show, the table keeps its rows and is not
    // updated.
    if (state.showsRequests()) {
        if (!m_requests) {
            // It follows the list state by itself from here on.
            m_requests = new MonitoringRequestsView(m_scope, m_bodyWidget);
            m_body->addWidget(m_requests);
        }
        m_body->setCurrentWidget(m_requests);
        return;
    }
    if (m_requests) {
        // deleteLater destroys the view only when control is back in the event loop, so it is
        // taken out of the stack and hidden at once. Clearing the pointer lets the next request
        // category make a new view.
        m_body->removeWidget(m_requests);
        m_requests->hide();
        m_requests->deleteLater();
        m_requests = nullptr;
    }
    // The loading text needs an empty list: a reload that keeps its items leaves the table in
    // sight.
    if (state.items.isEmpty()) {
        m_empty->setText(state.loading ? ObjectListTexts::loading() : ObjectListTexts::noObjects());
        m_body->setCurrentWidget(m_empty);
        // The hidden table is emptied too, which drops its load-more row and makes the next list
        // start from a reset.
        m_table->setObjects({}, false);
        return;
    }
    m_table->setObjects(state.items, state.hasNext);
    m_body->setCurrentWidget(m_table);
}

void ObjectsTablePanel::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    fitToolbar();
}

void ObjectsTablePanel::fitToolbar()
{
    // m_qr is null for accounts that are not offered it, hence the null checks in both loops.
    const QList<ToolbarButton*> buttons{m_refresh, m_qr, m_add};
    // Measured by fullWidth() rather than by the present width, so that switching to compact does
    // not change the sum and flip the choice back.
    int full = m_export ? m_export->fullWidth() : 0;
    int count = m_export ? 1 : 0;
    for (const ToolbarButton* button : buttons) {
        if (button) {
            full += button->fullWidth();
            ++count;
        }
    }
    // Gaps lie between buttons only: four buttons have three gaps, 60 px, and two have one, 20 px.
    full += kActionSpacing * (count - 1);
    // The fixed part is 352 px, so a panel 1000 px wide keeps the labels while the row needs 648
    // px or less. All buttons switch together.
    const bool compact = full > width() - kToolbarFixedPart;
    if (m_export)
        m_export->setCompact(compact);
    for (ToolbarButton* button : buttons) {
        if (button)
            button->setCompact(compact);
    }
}

QString ObjectsTablePanel::emptyText() const
{
    // Asks the stack which page is current, because the label keeps its last text after another
    // page has replaced it.
    return m_body->currentWidget() == m_empty ? m_empty->text() : QString();
}

void ObjectsTablePanel::openQrDialog()
{
    auto* dialog = new DeviceQrDialog(m_scope, this);
    // Each press makes a new dialog that deletes itself on closing, so the panel keeps no pointer
    // to it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace zt
