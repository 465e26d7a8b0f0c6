#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/MonitoringRequestsModel.h"
#include "areas/objects/widgets/MonitoringRequestsView.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace requestspaging {

const QString kRequests = QStringLiteral("monitoring-request/filter");

// The requests of the engineers' category, which the double holds three pages of, shown in a
// requests view as the objects table panel shows it.
struct RequestsList : SignedIn
{
    RequestsList()
    {
        if (!await(objects().setObjectsFilter(QStringLiteral("REQUEST_INSTALLERS"))) ||
            !awaitUntil([this] { return !state().busy(); }))
            qFatal("the first page of requests did not load");
        page = std::make_unique<MonitoringRequestsView>(*scope);
        page->resize(600, 400);
        page->show();
        QCoreApplication::processEvents();
    }

    ObjectsListNotifier& objects() { return scope->notifier(objectsListProvider); }
    const ObjectsListState& state() const { return scope->read(objectsListProvider); }
    qsizetype asked() const { return service.requestsTo(kRequests).size(); }
    QScrollBar* bar() const { return page->view()->verticalScrollBar(); }
    // The view follows the list state by itself.
    bool shows(qsizetype requests)
    {
        if (!awaitUntil([&] { return state().requests.size() == requests && !state().busy(); }))
            return false;
        QCoreApplication::processEvents();
        return page->model()->rowCount() == requests;
    }

    std::unique_ptr<MonitoringRequestsView> page;
};

} // namespace requestspaging

using namespace requestspaging;

class RequestsPagingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyMoveNearTheEndAsksAndTheNotifierDecides()
    {
        RequestsList list;
        QVERIFY(list.shows(20));
        QCOMPARE(list.asked(), 1);
        const int end = list.bar()->maximum();
        QVERIFY(end > MonitoringRequestsView::kNextPageDistance + 100);

        // Far from the end: nothing.
        list.bar()->setValue(end - MonitoringRequestsView::kNextPageDistance - 50);
        QTest::qWait(100);
        QCOMPARE(list.asked(), 1);

        // Within 300 px: each move asks, and one request goes while it runs.
        for (int to : {end - MonitoringRequestsView::kNextPageDistance, end - 200, end - 100, end})
            list.bar()->setValue(to);
        QVERIFY(list.shows(40));
        QTest::qWait(100);
        QCOMPARE(list.asked(), 2);
        QCOMPARE(list.service.requestsTo(kRequests).last().json()["page"].toInt(), 1);

        list.bar()->setValue(list.bar()->maximum());
        QVERIFY(list.shows(47));
        QCOMPARE(list.asked(), 3);
        QVERIFY(!list.state().requestsHasNext);

        // The last page is in: moving at the end asks the notifier, which sends nothing.
        list.bar()->setValue(list.bar()->maximum() - 10);
        list.bar()->setValue(list.bar()->maximum());
        QTest::qWait(150);
        QCOMPARE(list.asked(), 3);
    }

    void aListThatIsNotOfRequestsSendsNothing()
    {
        RequestsList list;
        QVERIFY(list.shows(20));
        QVERIFY(await(list.objects().setObjectsFilter(QStringLiteral("ALL"))));
        QVERIFY(awaitUntil([&] { return !list.state().busy(); }));
        const qsizetype before = list.asked();
        list.bar()->setValue(list.bar()->maximum());
        QTest::qWait(150);
        QCOMPARE(list.asked(), before);
    }
};

ZT_WIDGET_TEST_MAIN(RequestsPagingTest)
#include "RequestsPagingTest.moc"
