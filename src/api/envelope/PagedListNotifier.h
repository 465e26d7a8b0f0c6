#pragma once

#include "api/envelope/LoggedResult.h"
#include "api/envelope/PagedList.h"
#include "api/envelope/PagedResult.h"
#include "app/async/Futures.h"
#include "app/state/Notifier.h"
#include "app/state/NotifierSteps.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

#include <concepts>
#include <optional>

namespace zt {

// The reload / load-more paging of a list, once for every list: a notifier whose state is a
// PagedList (or extends one) and whose pages come from fetchPage.
//
// - reloadPages: page 0 again, with loading set while it runs. It runs whatever else runs.
// - loadMorePages: the page after the last one loaded, with loadingMore set while it runs; only
//   while the last page said that another follows and no reload or further page is loading, so
//   a view that asks again on every scroll step sends one request.
// - refreshLoadedPages: every page loaded so far again in one request of page 0, quietly: no
//   flag, the page number kept. Only while nothing else loads and no other refresh runs.
//
// An answer is taken when it comes, whatever was asked since: a further page answered after a
// reload joins the reloaded list (takeFurtherPage merges) and its number becomes the page. Once
// a sign-out or a company switch has disposed of the notifier, answers are dropped. A failure,
// also one before the request left, keeps the list as it was and is logged, in the words the
// caller gives; the futures never fail.
template <class State, class Page> class PagedListNotifier : public Notifier<State>
{
public:
    using Item = typename decltype(Page::items)::value_type;
    // What the list holds for an item: the item itself, or a handle that shares it between the
    // copies of the state and is made from an item.
    using Row = typename decltype(State::items)::value_type;

protected:
    explicit PagedListNotifier(int pageSize) : m_pageSize(pageSize)
    {
        static_assert(std::derived_from<State, PagedList<Row, decltype(State::items)>>);
        // A page of the list's items, or an area's page with its totals beside.
        static_assert(std::derived_from<Page, PagedResult<Item>>);
        static_assert(std::constructible_from<Row, const Item&>);
    }

    // One page of size items. A refresh asks for page 0 with room for every page loaded.
    virtual QFuture<Page> fetchPage(int page, int size) = 0;
    // What page 0 puts in place of the list: by default its items as they come. The page number
    // and hasNext are set already.
    virtual void takeFirstPage(const Page& page, State& next) { next.items = rowsOf(page.items); }
    // What a further page adds: by default its items after those listed.
    virtual void takeFurtherPage(const Page& page, State& next)
    {
        next.items += rowsOf(page.items);
    }
    // After a reload or a refresh has put its state in place, or failed.
    virtual void firstPageEnded(bool /*taken*/) {}

    QFuture<void> reloadPages(const QString& failure)
    {
        State busy = this->state();
        busy.loading = true;
        this->setState(busy);
        return whenAnswered(0, m_pageSize, [this, failure](QFuture<Page>& done) {
            const std::optional<Page> fetched = loggedResultOf(done, failure, false);
            State next = this->state();
            next.loading = false;
            if (fetched) {
                next.page = 0;
                next.hasNext = fetched->hasNext;
                takeFirstPage(*fetched, next);
            }
            this->setState(next);
            firstPageEnded(fetched.has_value());
        });
    }

    QFuture<void> loadMorePages(const QString& failure)
    {
        if (this->state().busy() || !this->state().hasNext)
            return readyFuture();
        const int noted = this->state().page;
        State busy = this->state();
        busy.loadingMore = true;
        this->setState(busy);
        return whenAnswered(noted + 1, m_pageSize, [this, noted, failure](QFuture<Page>& done) {
            const std::optional<Page> fetched = loggedResultOf(done, failure, false);
            State next = this->state();
            next.loadingMore = false;
            if (fetched) {
                next.page = noted + 1;
                next.hasNext = fetched->hasNext;
                takeFurtherPage(*fetched, next);
            }
            this->setState(next);
        });
    }

    QFuture<void> refreshLoadedPages(const QString& failure)
    {
        if (this->state().busy() || m_refreshing)
            return readyFuture();
        m_refreshing = true;
        const int size = (this->state().page + 1) * m_pageSize;
        return whenAnswered(0, size, [this, failure](QFuture<Page>& done) {
            m_refreshing = false;
            const std::optional<Page> fetched = loggedResultOf(done, failure, true);
            if (fetched) {
                State next = this->state();
                next.hasNext = fetched->hasNext;
                takeFirstPage(*fetched, next);
                this->setState(next);
            }
            firstPageEnded(fetched.has_value());
        });
    }

    bool refreshing() const { return m_refreshing; }

private:
    static QList<Row> rowsOf(const QList<Item>& items)
    {
        if constexpr (std::same_as<Row, Item>)
            return items;
        else
            return QList<Row>(items.cbegin(), items.cend());
    }

    // Runs the step with the answer while the notifier is in use; the future it gives never
    // fails.
    template <class Step> QFuture<void> whenAnswered(int page, int size, Step step)
    {
        return whileInUse<Page>(
            this, requestOf<Page>([this, page, size] { return fetchPage(page, size); }),
            std::function<void(QFuture<Page>&)>(std::move(step)));
    }

    const int m_pageSize;
    bool m_refreshing = false;
};

} // namespace zt
