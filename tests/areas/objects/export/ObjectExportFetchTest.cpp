/*
 * Checks that fetching all pages of an object list asks for them in order, 200 objects at a time,
 * until the list ends, a page comes back empty or 100 pages were asked. A refused page must fail
 * the whole fetch and stop further requests. The scripted source answers with ready futures, names
 * objects by their place in the list and records what was asked, so the tests compare both the
 * objects received and the requests made.
 */
#include "areas/objects/export/ObjectExportFetch.h"
#include "api/http/HttpFailure.h"
#include "app/async/Futures.h"
#include "areas/objects/ObjectListPage.h"
#include "support/TestMain.h"

#include <stdexcept>

using namespace zt;

namespace exportfetch {

// A list of the given number of objects served in pages; a page listed in refused fails.
struct ScriptedList
{
    int objects = 0;
    QList<int> refused;
    // Pages that claim a next page although they are empty (a list that shrank meanwhile).
    bool emptyPagesHaveNext = false;
    // Requests as page and size in the order they came. A refused page is recorded too, because
    // the append comes before the refusal check.
    QList<QPair<int, int>> asked;

    ObjectExportPageSource source()
    {
        // The lambda keeps a pointer to this list, so the list must outlive the source and the
        // fetch that uses it.
        return [this](int page, int size) -> QFuture<ObjectListPage> {
            asked.append({page, size});
            if (refused.contains(page))
                return failedFuture<ObjectListPage>(std::runtime_error("refused"));
            ObjectListPage answer;
            for (int i = page * size; i < std::min(objects, (page + 1) * size); ++i) {
                MonitoredObject object;
                object.id = QString::number(i);
                answer.items.append(object);
            }
            // With 200 objects and pages of 200, page 0 has no next page (200 < 200 is false);
            // with 201 it has one, holding the single object 200.
            answer.hasNext =
                (page + 1) * size < objects || (emptyPagesHaveNext && answer.items.isEmpty());
            return readyFuture(answer);
        };
    }
};

} // namespace exportfetch

using namespace exportfetch;

class ObjectExportFetchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesUntilTheEnd_data()
    {
        QTest::addColumn<int>("objects");
        QTest::addColumn<bool>("emptyPagesHaveNext");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("fetched");
        QTest::newRow("none") << 0 << false << 1 << 0;
        QTest::newRow("one short page") << 7 << false << 1 << 7;
        QTest::newRow("exactly one page") << 200 << false << 1 << 200;
        QTest::newRow("a page and one more object") << 201 << false << 2 << 201;
        // The page claims a next one, so only its emptiness can end the fetch after one request.
        QTest::newRow("an empty page ends it whatever it says") << 0 << true << 1 << 0;
        QTest::newRow("exactly 100 pages") << 20000 << false << 100 << 20000;
        // Page 99 still has a next page, since 100 * 200 is less than 25,000, so the limit on
        // pages ends this fetch, not the list.
        QTest::newRow("more than 100 pages: the first 20,000") << 25000 << false << 100 << 20000;
    }
    void pagesUntilTheEnd()
    {
        QFETCH(int, objects);
        QFETCH(bool, emptyPagesHaveNext);
        QFETCH(int, pages);
        QFETCH(int, fetched);
        ScriptedList list{objects, {}, emptyPagesHaveNext, {}};
        QFuture<QList<MonitoredObject>> result = fetchAllObjectPages(list.source());
        const QList<MonitoredObject> all = result.result();
        QCOMPARE(all.size(), fetched);
        QCOMPARE(list.asked.size(), pages);
        for (int i = 0; i < list.asked.size(); ++i)
            QCOMPARE(list.asked.at(i), (QPair<int, int>(i, 200)));
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all.at(i).id, QString::number(i));
    }

    // One refused page fails it all: the export never holds less than the list.
    void aFailedPageFailsTheFetch_data()
    {
        QTest::addColumn<int>("refusedPage");
        QTest::addColumn<int>("pagesAsked");
        QTest::newRow("the first page") << 0 << 1;
        QTest::newRow("a page in the middle") << 3 << 4;
        QTest::newRow("the last page") << 9 << 10;
    }
    void aFailedPageFailsTheFetch()
    {
        QFETCH(int, refusedPage);
        QFETCH(int, pagesAsked);
        // 2000 objects fill ten pages, 0 to 9, so refusing page 9 hits the last one after nine
        // good answers.
        ScriptedList list{2000, {refusedPage}, false, {}};
        QFuture<QList<MonitoredObject>> result = fetchAllObjectPages(list.source());
        // Asking for the result rethrows the exception stored in the future.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, result.result());
        QCOMPARE(list.asked.size(), pagesAsked);
    }
};

ZT_TEST_MAIN(ObjectExportFetchTest)
#include "ObjectExportFetchTest.moc"
