/*
 * Finds one object by walking the object list page by page, then puts that object's tab strip and
 * forwarding view where a message stood. start() asks for page 0, and each answer shows the
 * object, asks for the next page or leaves a final text in the message. Pages are asked for
 * strictly one after another, because the next request is made only from the answer to the last.
 */
#include "areas/objects/widgets/ObjectServicesPage.h"

#include "app/log/AppLogger.h"
#include "areas/objects/ForwardedObjectOf.h"
#include "areas/objects/ObjectAtHub.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsRepository.h"
#include "areas/objects/texts/ObjectCardTexts.h"
#include "areas/relay/widgets/ObjectForwardingView.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/TabStrip.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ObjectServicesPage::ObjectServicesPage(ProviderScope& scope, QString hubId,
                                       std::optional<int> partition, QWidget* parent)
    : Screen(parent), m_scope(scope), m_hubId(std::move(hubId)), m_partition(partition),
      m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("objectServicesPage"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_message = makeLabel(ObjectCardTexts::loading(), 14, QFont::Normal,
                          colourAt(palette::secondaryText), this);
    m_message->setObjectName(QStringLiteral("objectServicesMessage"));
    m_message->setWordWrap(true);
    m_message->setContentsMargins(0, 12, 0, 0);
    m_column->addWidget(m_message);
    // The stretch holds the message at the top while it is the only widget; showObject() later
    // takes its share away.
    m_column->addStretch(1);
}

void ObjectServicesPage::start()
{
    loadPage(0);
}

// The list's search looks into numbers, names and addresses, not ids: the page goes through the
// whole list, one page after another, until a row is the object.
void ObjectServicesPage::loadPage(int page)
{
    m_scope.read(objectsRepositoryProvider)
        .fetchUnifiedObjectsPage(QStringLiteral("ALL"), kRowsAsked, page)
        .then(whileShown([this, page](QFuture<ObjectListPage> loaded) {
            ObjectListPage rows;
            try {
                // result() rethrows what the request failed with. The continuation takes the
                // future itself, not its value, so it runs after a failure too; a failure on any
                // page ends the walk.
                rows = loaded.result();
            } catch (const std::exception& failure) {
                appLogger().warning(QStringLiteral("Не загрузился объект ") + m_hubId +
                                    QStringLiteral(": ") + QString::fromUtf8(failure.what()));
                m_message->setText(ObjectCardTexts::loadFailed());
                return;
            }
            if (const std::optional<MonitoredObject> object =
                    objectAtHub(rows.items, m_hubId, m_partition)) {
                showObject(*object);
                return;
            }
            // The walk goes on only while the list reports more, the page had rows and the limit
            // is not reached. With kPagesAtMost at 100 the last page asked for is 99, since 99 + 1
            // < 100 is false.
            if (rows.hasNext && page + 1 < kPagesAtMost && !rows.items.isEmpty())
                loadPage(page + 1);
            else
                m_message->setText(ObjectCardTexts::notFound());
        }))
        .onFailed([] {});
}

void ObjectServicesPage::showObject(const MonitoredObject& object)
{
    // The first object shown stays: a later call, even with another object, changes nothing.
    if (m_forwarding)
        return;
    m_message->hide();
    // The card's tab list, of which only the services tab is built so far.
    auto* tabs = new TabStrip(
        {ObjectCardTexts::servicesTab()}, 0, [](int) {}, this);
    tabs->setObjectName(QStringLiteral("objectCardTabs"));
    m_column->insertWidget(0, tabs);
    m_forwarding = new ObjectForwardingView(m_scope, forwardedObjectOf(object), this);
    m_column->insertWidget(1, m_forwarding, 1);
    // The two inserts moved the message to index 2 and the constructor's stretch to index 3, which
    // is count() - 1. Without its stretch the forwarding view gets all the spare height.
    m_column->setStretch(m_column->count() - 1, 0);
}

} // namespace zt
