#include "areas/objects/widgets/cardpage/ObjectCardPage.h"

#include "app/log/AppLogger.h"
#include "app/platform/PlatformProviders.h"
#include "app/platform/WindowManager.h"
#include "app/router/RouterProviders.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsListRefresh.h"
#include "areas/objects/ObjectsRoutes.h"
#include "areas/objects/widgets/ObjectsSidePanel.h"
#include "areas/objects/widgets/ObjectsTablePanel.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/cardpage/ObjectCardListPane.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>

namespace zt {

ObjectCardPage::ObjectCardPage(ProviderScope& scope, std::optional<QString> objectId,
                               QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_objectId(std::move(objectId))
{
    setObjectName(QStringLiteral("objectCardPage"));
    auto* row = new QHBoxLayout(this);
    // The section's page frame already insets its content; a second inset would push the
    // table out of the smallest window.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_listSide = new QWidget(this);
    auto* listRow = new QHBoxLayout(m_listSide);
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->setSpacing(0);
    row->addWidget(m_listSide, 1);

    m_cardSide = new QWidget(this);
    auto* cardRow = new QHBoxLayout(m_cardSide);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(8);
    row->addWidget(m_cardSide, 1);

    keep(m_scope.listen(objectsListProvider,
                        [this](const ObjectsListState& was, const ObjectsListState& now) {
                            if (was.selected != now.selected)
                                showSelection();
                        }));
    showSelection();
}

ObjectCardPage::~ObjectCardPage() = default;

void ObjectCardPage::start()
{
    QPointer<ObjectsListNotifier> list = &m_scope.notifier(objectsListProvider);
    // Taken before this page holds the list: only a page that another one still holds (this
    // one is built in its place) finds a key there.
    m_lastSyncedId = list->lastSyncedKey();
    list->holdLiveUpdates();
    onRelease([list] {
        // A sign-out may have disposed of the list before the page goes.
        if (list && !list->isDisposed())
            list->releaseLiveUpdates();
    });
    queueSync();

    ProviderScope* scope = &m_scope;
    m_refresh = std::make_unique<ObjectsListRefresh>(
        m_scope.read(timeSourceProvider),
        [scope] {
            try {
                return scope->read(windowManagerProvider).isVisible();
            } catch (const std::exception&) {
                // Only a page shown without the console's window (a test of the page alone)
                // gets here; it is on screen.
                return true;
            }
        },
        [list] {
            if (list && !list->isDisposed())
                list->reloadObjectsList();
        });
    m_refresh->setPeriod(ObjectsListRefresh::plainPeriodMs);
    m_refresh->followSubscription(m_scope.read(objectsSubscriptionProvider));
    keep(m_scope.listen(objectsSubscriptionProvider, [this](const bool&, const bool& subscribed) {
        if (m_refresh)
            m_refresh->followSubscription(subscribed);
    }));
}

int ObjectCardPage::refreshPeriodMs() const
{
    return m_refresh ? m_refresh->period() : 0;
}

void ObjectCardPage::setObjectId(std::optional<QString> objectId)
{
    if (objectId == m_objectId)
        return;
    m_objectId = std::move(objectId);
    m_lastSyncedId.reset();
    queueSync();
}

void ObjectCardPage::queueSync()
{
    // After the build step, so that the look-up's selection reaches a built page.
    QTimer::singleShot(0, this, [this] {
        if (!isReleased())
            syncSelectedObject();
    });
}

QFuture<void> ObjectCardPage::syncSelectedObject()
{
    if (!m_objectId || m_objectId->isEmpty() || m_objectId == m_lastSyncedId)
        return readyFuture();
    m_lastSyncedId = m_objectId;
    try {
        ObjectsListNotifier& list = m_scope.notifier(objectsListProvider);
        list.noteSyncedKey(*m_objectId);
        return list.selectObjectById(*m_objectId).then([](bool) {}).onFailed([] {});
    } catch (const std::exception&) {
        // The list is gone with the session; there is nothing left to select in.
        return readyFuture();
    }
}

void ObjectCardPage::goBack()
{
    m_scope.notifier(objectsListProvider).clearSelectedObject();
    if (!m_objectId)
        return;
    try {
        m_scope.read(routerProvider).go(routes::objects);
    } catch (const std::exception& failure) {
        // Only a console without its routes (a test of the page alone) gets here.
        appLogger().warning(QStringLiteral("No route to ") + routes::objects +
                            QStringLiteral(": ") + QString::fromUtf8(failure.what()));
    }
}

void ObjectCardPage::showSelection()
{
    const std::optional<MonitoredObject>& selected = m_scope.read(objectsListProvider).selected;
    if (!selected) {
        // Closing the card ends its subscriptions. Later, not now: the press of the card's own
        // back button may be what cleared the selection.
        if (m_card) {
            m_card->hide();
            m_card->deleteLater();
            m_card = nullptr;
        }
        m_cardSide->hide();
        // Made the first time it shows: the table loads its first page when it starts, which
        // a page opened at an object must not do to the list beside the card.
        if (!m_table) {
            m_side = new ObjectsSidePanel(m_scope, false, m_listSide);
            m_listSide->layout()->addWidget(m_side);
            m_table = new ObjectsTablePanel(m_scope, m_listSide);
            static_cast<QBoxLayout*>(m_listSide->layout())->addWidget(m_table, 1);
        }
        m_listSide->show();
        return;
    }
    if (!m_pane) {
        m_pane = new ObjectCardListPane(
            m_scope, *selected, [this] { goBack(); }, m_cardSide);
        m_cardSide->layout()->addWidget(m_pane);
    } else {
        m_pane->setSelectedObject(*selected);
    }
    if (!m_card) {
        m_card = new ObjectCardView(
            m_scope, *selected, [this] { goBack(); }, m_cardSide);
        static_cast<QBoxLayout*>(m_cardSide->layout())->addWidget(m_card, 1);
    } else if (!(m_card->object() == *selected)) {
        m_card->setObject(*selected);
    }
    m_listSide->hide();
    m_cardSide->show();
}

} // namespace zt
