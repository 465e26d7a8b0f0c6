/*
 * Drives a paged list through scripted loads and answers, then checks which requests it made and
 * what state it ended in. A load makes the list call fetchPage, which records a promise and
 * returns its future; a later step answers that promise by index, so a row can answer out of
 * order. The test body and the lists built by the override share one Requests, so the record runs
 * on across a reset. Requests are compared as "page/size" and the list as written() prints it. A
 * second test checks the log line left by a failed load.
 */
#include "api/envelope/PagedListNotifier.h"
#include "api/envelope/PagedResult.h"
#include "app/state/Provider.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QPromise>

#include <memory>
#include <stdexcept>

using namespace zt;
using namespace zt::testing;

namespace paged_list_test {

// The requests a list has made, each with the promise that answers it, kept apart from the list
// so that a list reset while a request is out can still be answered.
struct Requests
{
    struct Asked
    {
        int page = 0;
        int size = 0;
        // QPromise can be moved but not copied, while a QList copies its elements when it
        // detaches, so the entry holds the promise by shared pointer.
        std::shared_ptr<QPromise<JsonPage>> answer;
    };
    // Entries are only appended, so a position here is the request number that "answer N" and
    // "fail N" refer to.
    QList<Asked> asked;
};

// A list of JSON objects, two to a page, over the envelope's page: what the test answers is what
// it gets.
class ScriptedList : public PagedListNotifier<PagedList<QJsonObject>, JsonPage>
{
public:
    // The page size of 2 is why a first load is recorded as 0/2 and the next page as 1/2. The
    // pointer must not be null, since fetchPage writes through it.
    explicit ScriptedList(std::shared_ptr<Requests> requests)
        : PagedListNotifier(2), m_requests(std::move(requests))
    {
    }

    using PagedListNotifier::loadMorePages;
    using PagedListNotifier::refreshLoadedPages;
    using PagedListNotifier::reloadPages;

protected:
    PagedList<QJsonObject> build() override { return {}; }
    // Leaves the future unfinished: it ends when the test finishes the recorded promise, which
    // lets a row hold a load open while other steps run.
    QFuture<JsonPage> fetchPage(int page, int size) override
    {
        auto answer = std::make_shared<QPromise<JsonPage>>();
        answer->start();
        m_requests->asked.append({page, size, answer});
        return answer->future();
    }

private:
    std::shared_ptr<Requests> m_requests;
};

// Each test puts a list with its own requests in place.
const NotifierProvider<ScriptedList> scriptedListProvider{
    "scriptedListProvider", nullptr,
    [] { return std::make_shared<ScriptedList>(std::make_shared<Requests>()); }};

// "a b +": the items with these ids and another page after them; "a ." the last page.
JsonPage pageOf(const QString& written)
{
    JsonPage page;
    // The text cut out of a step starts with a blank, as in " a b +"; skipping empty parts keeps
    // that from becoming an item with an empty id.
    QStringList words = written.split(u' ', Qt::SkipEmptyParts);
    // takeLast also removes the mark, so "a b +" leaves the ids a and b. The text needs at least
    // this one word, and any mark other than "+" means the last page.
    page.hasNext = words.takeLast() == u"+";
    for (const QString& id : words)
        page.items.append(QJsonObject{{"id", id}});
    return page;
}

// "a b | page 1 | more | idle": the ids, the page, hasNext ("more" or "last"), and what loads
// ("idle", "loading", "loadingMore" or both).
QString written(const PagedList<QJsonObject>& list)
{
    // With no items the first part is empty, so such a text begins with " | page 0".
    QStringList ids;
    for (const QJsonObject& item : list.items)
        ids.append(item.value("id").toString());
    QStringList flags;
    if (list.loading)
        flags.append("loading");
    if (list.loadingMore)
        flags.append("loadingMore");
    return QStringList{ids.join(u' '), "page " + QString::number(list.page),
                       list.hasNext ? "more" : "last", flags.isEmpty() ? "idle" : flags.join(u' ')}
        .join(" | ");
}

} // namespace paged_list_test

using namespace paged_list_test;

class PagedListNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each step is "reload", "more" or "refresh", "answer N: <page>" for the N-th request
    // (from 0), "fail N", or "reset" (a sign-out: the list starts anew).
    void pagingFollowsItsRules_data()
    {
        // The steps run in order; "requests" holds every page/size asked for, in order, and "list"
        // the state after the last step only.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("list");
        QTest::newRow("nothing asked yet")
            << QStringList{} << QStringList{} << " | page 0 | last | idle";
        QTest::newRow("a reload runs")
            << QStringList{"reload"} << QStringList{"0/2"} << " | page 0 | last | loading";
        QTest::newRow("reload") << QStringList{"reload", "answer 0: a b +"} << QStringList{"0/2"}
                                << "a b | page 0 | more | idle";
        QTest::newRow("a further page runs")
            << QStringList{"reload", "answer 0: a b +", "more"} << QStringList{"0/2", "1/2"}
            << "a b | page 0 | more | loadingMore";
        QTest::newRow("load more")
            << QStringList{"reload", "answer 0: a b +", "more", "answer 1: c d +"}
            << QStringList{"0/2", "1/2"} << "a b c d | page 1 | more | idle";
        // The second "more" comes while request 1 is still out and adds no request of its own.
        QTest::newRow("one further page at a time")
            << QStringList{"reload", "answer 0: a b +", "more", "more", "answer 1: c ."}
            << QStringList{"0/2", "1/2"} << "a b c | page 1 | last | idle";
        QTest::newRow("nothing after the last page")
            << QStringList{"reload", "answer 0: a .", "more"} << QStringList{"0/2"}
            << "a | page 0 | last | idle";
        QTest::newRow("no further page while a reload runs")
            << QStringList{"reload", "answer 0: a b +", "reload", "more"}
            << QStringList{"0/2", "0/2"} << "a b | page 0 | more | loading";
        // The block works one way: a running reload stops a further page, but a running further
        // page does not stop a reload.
        QTest::newRow("a reload runs beside a further page")
            << QStringList{"reload", "answer 0: a b +", "more", "reload"}
            << QStringList{"0/2", "1/2", "0/2"} << "a b | page 0 | more | loading loadingMore";
        QTest::newRow("a failed further page keeps the list")
            << QStringList{"reload", "answer 0: a b +", "more", "fail 1"}
            << QStringList{"0/2", "1/2"} << "a b | page 0 | more | idle";
        QTest::newRow("a failed reload keeps the list")
            << QStringList{"reload",          "answer 0: a b +", "more",
                           "answer 1: c d +", "reload",          "fail 2"}
            << QStringList{"0/2", "1/2", "0/2"} << "a b c d | page 1 | more | idle";
        // Request 1 is the further page and request 2 the reload. Answer 2 puts x y in place of a
        // b on page 0, then answer 1 appends c and moves the page to 1.
        QTest::newRow("a further page answered after a reload joins the reloaded list")
            << QStringList{"reload", "answer 0: a b +", "more",
                           "reload", "answer 2: x y +", "answer 1: c +"}
            << QStringList{"0/2", "1/2", "0/2"} << "x y c | page 1 | more | idle";
        // The same requests answered the other way round: the reload comes last, so the c from
        // request 1 is gone and the page is back at 0.
        QTest::newRow("a reload answered after a further page replaces it")
            << QStringList{"reload", "answer 0: a b +", "more",
                           "reload", "answer 1: c +",   "answer 2: x y +"}
            << QStringList{"0/2", "1/2", "0/2"} << "x y | page 0 | more | idle";
        // Two pages of 2 are loaded, so the refresh asks for page 0 with size 4. Its answer
        // replaces the items and hasNext, yet the page stays 1 where a reload would set it to 0.
        QTest::newRow("a refresh asks for every loaded page at once and keeps the page")
            << QStringList{"reload",          "answer 0: a b +", "more",
                           "answer 1: c d +", "refresh",         "answer 2: a b c z ."}
            << QStringList{"0/2", "1/2", "0/4"} << "a b c z | page 1 | last | idle";
        QTest::newRow("a refresh runs quietly, one at a time")
            << QStringList{"reload", "answer 0: a b +", "refresh", "refresh"}
            << QStringList{"0/2", "0/2"} << "a b | page 0 | more | idle";
        // Neither refresh adds a request: the first meets a running reload, the second a running
        // further page. So "answer 0" still belongs to the reload.
        QTest::newRow("no refresh while a load runs")
            << QStringList{"reload", "refresh", "answer 0: a b +", "more", "refresh"}
            << QStringList{"0/2", "1/2"} << "a b | page 0 | more | loadingMore";
        QTest::newRow("a failed refresh keeps the list")
            << QStringList{"reload", "answer 0: a b +", "refresh", "fail 1"}
            << QStringList{"0/2", "0/2"} << "a b | page 0 | more | idle";
        // The promise of the old list is still in the shared record and can be answered, but the
        // new list stays empty.
        QTest::newRow("an answer after a reset is dropped")
            << QStringList{"reload", "reset", "answer 0: a b +"} << QStringList{"0/2"}
            << " | page 0 | last | idle";
    }

    void pagingFollowsItsRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, requests);
        QFETCH(QString, list);
        const auto made = std::make_shared<Requests>();
        // The lambda holds its own reference to the record, so a list built after a reset goes on
        // appending to the same one.
        ProviderScope scope({scriptedListProvider.overrideWith(
            [made] { return std::make_shared<ScriptedList>(made); })});
        LogRecorder log;
        QList<QFuture<void>> running;
        for (const QString& step : steps) {
            // Fetched anew for each step, because after a reset a reference taken earlier would
            // belong to the old list.
            ScriptedList& paged = scope.notifier(scriptedListProvider);
            if (step == u"reload") {
                running.append(paged.reloadPages("The list did not load"));
            } else if (step == u"more") {
                running.append(paged.loadMorePages("A further page did not load"));
            } else if (step == u"refresh") {
                running.append(paged.refreshLoadedPages("The list was not refreshed"));
            } else if (step == u"reset") {
                scope.invalidate(scriptedListProvider);
            } else {
                // In "answer 1: c d +" the second word is "1:", which gives 1 once the colon is
                // gone; "fail 2" has no colon to remove. The request must already have been made.
                const int index = step.section(u' ', 1, 1).remove(u':').toInt();
                QPromise<JsonPage>& answer = *made->asked.at(index).answer;
                if (step.startsWith(u"fail"))
                    answer.setException(std::make_exception_ptr(std::runtime_error("down")));
                else
                    answer.addResult(pageOf(step.section(u':', 1)));
                // The result or exception has to be set before this, as a finished promise takes
                // neither. The next step follows without a wait, so the list must have handled the
                // answer by then.
                answer.finish();
            }
        }
        QStringList asked;
        for (const Requests::Asked& request : made->asked)
            asked.append(QString::number(request.page) + u'/' + QString::number(request.size));
        QCOMPARE(asked, requests);
        QCOMPARE(written(scope.read(scriptedListProvider)), list);
        // What has been answered has ended, and none of it failed towards its caller.
        for (QFuture<void> future : running) {
            // waitForFinished rethrows an exception stored in the future, so a load that passed
            // its failure on would fail the test here. Loads still open are left out, as waiting
            // for them would never end.
            if (future.isFinished())
                future.waitForFinished();
        }
    }

    void aFailureIsLoggedInTheCallersWords_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("logged");
        QTest::newRow("reload") << "reload"
                                << "The list did not load: down";
        QTest::newRow("further page") << "more"
                                      << "A further page did not load: down";
    }

    void aFailureIsLoggedInTheCallersWords()
    {
        QFETCH(QString, operation);
        QFETCH(QString, logged);
        const auto made = std::make_shared<Requests>();
        ProviderScope scope({scriptedListProvider.overrideWith(
            [made] { return std::make_shared<ScriptedList>(made); })});
        ScriptedList& paged = scope.notifier(scriptedListProvider);
        // This first load succeeds with "+", so that a further page exists for the "more" row to
        // ask for.
        paged.reloadPages("The list did not load");
        made->asked.at(0).answer->addResult(pageOf("a b +"));
        made->asked.at(0).answer->finish();
        // Either operation makes the second request, so index 1 fits both rows.
        LogRecorder log;
        const QFuture<void> done = operation == u"reload"
                                       ? paged.reloadPages("The list did not load")
                                       : paged.loadMorePages("A further page did not load");
        made->asked.at(1).answer->setException(std::make_exception_ptr(std::runtime_error("down")));
        made->asked.at(1).answer->finish();
        QVERIFY(done.isFinished());
        // Comparing with a one-element list also demands that the failure is logged exactly once.
        QCOMPARE(log.matching(QStringLiteral("did not load")), QStringList{logged});
    }
};

ZT_TEST_MAIN(PagedListNotifierTest)
#include "PagedListNotifierTest.moc"
