/*
 * Runs the tickets notifier and the support repository against a service double through a
 * signed-in session, then compares the resulting state and, where it matters, the requests that
 * reached the server. A test shapes the answers in one of two ways: by replacing the tickets or
 * messages the double holds, or by queuing a canned reply for one method and path. Either must
 * happen before the load it is meant for. Awaiting a future shows that it finished, not that it
 * succeeded, so its result is checked separately.
 */
#include "areas/support/SupportTicketsNotifier.h"
#include "areas/support/SupportApi.h"
#include "areas/support/SupportRepository.h"
#include "devserver/CannedReply.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace ticketsnotifier {

// Keeps the order of the tickets, so comparing ids also checks how the list is sorted.
QStringList idsOf(const QList<SupportTicket>& tickets)
{
    QStringList ids;
    for (const SupportTicket& ticket : tickets)
        ids.append(ticket.id);
    return ids;
}

QJsonObject ticketJson(const QString& id, const QString& status)
{
    return {{"id", id}, {"title", "T " + id}, {"status", status}};
}

// The owner signs in with a second factor; this one signs in with the password alone.
const QString kPlainOwner = QStringLiteral("plain-owner@zorvel.test");

void addPlainOwner(ServiceDouble& service)
{
    // The account is copied, so the changes below don't touch the owner it came from. The copy
    // needs its own login and user id to stand beside that owner, and the dereference relies on
    // kOwner being known to the double.
    auto owner = *service.service().account(kOwner);
    owner.login = kPlainOwner;
    owner.userId = QStringLiteral("u-1102");
    owner.secondFactorCode.clear();
    service.service().addAccount(owner);
}

SignedInOptions as(const QString& login)
{
    // The extra account is added whichever login is asked for, so tests for other roles run
    // against the same set of accounts.
    return {.login = login, .prepare = addPlainOwner};
}

dev::DemoSupportTickets& ticketsOf(SignedIn& session)
{
    // The reference points into the session's own double, so it must not outlive the session.
    return session.service.service().area<dev::DemoSupportTickets>();
}

} // namespace ticketsnotifier

using namespace ticketsnotifier;

class SupportTicketsNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsTheDemoTicketsForWhoMaySeeThem_data()
    {
        QTest::addColumn<QString>("login");
        QTest::newRow("owner") << kPlainOwner;
        QTest::newRow("head of operators") << kHeadOfOperators;
    }
    void loadsTheDemoTicketsForWhoMaySeeThem()
    {
        QFETCH(QString, login);
        SignedIn session(as(login));
        auto& tickets = session.scope->notifier(supportTicketsProvider);
        // The state counts as loading before the first load is asked for, so there is no moment in
        // which an empty list looks like a finished answer.
        QVERIFY(tickets.state().loading);
        QVERIFY(await(tickets.loadSupportTickets()));
        const SupportTicketsState& state = tickets.state();
        QVERIFY(!state.loading);
        QCOMPARE(state.error, std::nullopt);
        QCOMPARE(idsOf(state.items),
                 (QStringList{"t-1001", "t-1002", "t-1003", "t-1004", "t-1005"}));
        QCOMPARE(state.selectedId, "t-1001");
        // Five tickets give four statuses, so a status that occurs twice is listed once.
        QCOMPARE(state.statusesPresent(),
                 (QStringList{"NEW", "IN_PROGRESS", "RESOLVED", "CLOSED"}));
    }

    // A refusal is an answer below 500, and still fails the load with its own text; the tickets
    // shown before stay.
    void aFailedLoadSaysWhy_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("forbidden");
        QTest::addColumn<QString>("error");
        const QString noRights = "Insufficient rights (admin / head_of_operators required)";
        const QString failed = "Could not load tickets";
        // The empty QVariant means that no reply is queued: the refusal comes from the double's
        // own check of the operator's rights.
        QTest::newRow("an operator is refused by the service")
            << kOperator << QVariant() << true << noRights;
        QTest::newRow("403 inside a 200")
            << kPlainOwner
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 403, "Forbidden"))
            << true << noRights;
        QTest::newRow("another refusal")
            << kPlainOwner
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 404, "No", 404))
            << false << failed;
        QTest::newRow("a server error")
            << kPlainOwner << QVariant::fromValue(CannedReply::text(502, "down")) << false
            << failed;
        // Status 0 is just a marker in this table; the test swaps it for a dropped connection
        // before queuing.
        QTest::newRow("no connection")
            << kPlainOwner << QVariant::fromValue(CannedReply::text(0, "")) << false << failed;
    }
    void aFailedLoadSaysWhy()
    {
        QFETCH(QString, login);
        QFETCH(QVariant, reply);
        QFETCH(bool, forbidden);
        QFETCH(QString, error);
        // The error is stored in the state as finished text, so English has to be current while
        // the load runs. Going back to Russian afterwards doesn't change what was stored.
        setCurrentTexts(AppTextsEn);
        SignedIn session(as(login));
        auto& tickets = session.scope->notifier(supportTicketsProvider);
        // A first successful load fills the list, so the later comparison can show that a failure
        // keeps it. The operator is refused from the start, so for that row the state before is
        // simply the initial one.
        if (login != kOperator)
            QVERIFY(await(tickets.loadSupportTickets()));
        const SupportTicketsState before = tickets.state();
        if (reply.isValid()) {
            CannedReply canned = reply.value<CannedReply>();
            if (canned.status == 0)
                canned = CannedReply::drop();
            // Several copies are queued so that repeated requests within one load would meet the
            // same canned answer too.
            for (int i = 0; i < 5; ++i)
                session.service.server().enqueue("GET", "/api/v1/tickets/all", canned);
        }
        QVERIFY(await(tickets.loadSupportTickets()));
        setCurrentTexts(AppTextsRu);
        const SupportTicketsState& state = tickets.state();
        QVERIFY(!state.loading);
        QCOMPARE(state.forbidden, forbidden);
        QCOMPARE(state.error, error);
        QCOMPARE(state.items, before.items);
        QCOMPARE(state.selectedId, before.selectedId);
    }

    void aReloadKeepsOrMovesTheSelection_data()
    {
        QTest::addColumn<QStringList>("reloaded");
        QTest::addColumn<QString>("selected");
        // The kept ticket is deliberately not the first in the new list. Otherwise staying on it
        // and falling back to the first would look the same.
        QTest::newRow("still listed stays") << QStringList{"x", "t-1003"} << "t-1003";
        QTest::newRow("gone moves to the first") << QStringList{"x", "y"} << "x";
        // With no first ticket to move to, the old id stays, although no ticket carries it any
        // more.
        QTest::newRow("an empty list keeps the id") << QStringList{} << "t-1003";
    }
    void aReloadKeepsOrMovesTheSelection()
    {
        QFETCH(QStringList, reloaded);
        QFETCH(QString, selected);
        SignedIn session(as(kPlainOwner));
        auto& tickets = session.scope->notifier(supportTicketsProvider);
        QVERIFY(await(tickets.loadSupportTickets()));
        tickets.selectTicket("t-1003");
        QJsonArray list;
        for (const QString& id : reloaded)
            list.append(ticketJson(id, "NEW"));
        ticketsOf(session).setTickets(list);
        QVERIFY(await(tickets.loadSupportTickets()));
        QCOMPARE(tickets.state().selectedId, selected);
    }

    void readsTenThousandTicketsWithNumberIds()
    {
        SignedIn session(as(kPlainOwner));
        QJsonArray list;
        // Odd numbers are NEW, which makes 5000 of the 10000. The last id must read "9999", plain
        // digits without grouping or an exponent.
        for (int i = 0; i < 10000; ++i)
            list.append(QJsonObject{{"id", i}, {"status", i % 2 ? "NEW" : "CLOSED"}});
        session.service.server().enqueue("GET", "/api/v1/tickets/all",
                                         CannedReply::json(200, list));
        auto& tickets = session.scope->notifier(supportTicketsProvider);
        QVERIFY(await(tickets.loadSupportTickets()));
        QCOMPARE(tickets.state().items.size(), 10000);
        QCOMPARE(tickets.state().items.last().id, "9999");
        QCOMPARE(tickets.state().newTicketCount(), 5000);
    }

    void changesAStatusOneAtATime()
    {
        SignedIn session(as(kPlainOwner));
        auto& tickets = session.scope->notifier(supportTicketsProvider);
        QVERIFY(await(tickets.loadSupportTickets()));
        QFuture<bool> first = tickets.changeTicketStatus("t-1001", "RESOLVED");
        // The flag is checked before anything is awaited: it has to go up within the call itself,
        // or the second change could slip in beside the first.
        QVERIFY(tickets.state().updating);
        QFuture<bool> second = tickets.changeTicketStatus("t-1002", "CLOSED");
        QVERIFY(await(second));
        // The second change finishes with false while the first is still under way. The request
        // counts below show that it was turned away before anything was sent, and t-1002 keeps its
        // status.
        QVERIFY(!second.result());
        QVERIFY(await(first));
        QVERIFY(first.result());
        QVERIFY(!tickets.state().updating);
        QCOMPARE(tickets.state().items[0].status, "RESOLVED");
        // The answer is merged into the listed ticket, so the title must survive the status
        // change.
        QCOMPARE(tickets.state().items[0].title,
                 QString::fromUtf8("Не приходят тревоги на телефон"));
        QCOMPARE(tickets.state().items[1].status, "IN_PROGRESS");
        QCOMPARE(session.service.requestsTo("tickets/t-1002/status").size(), 0);
        QCOMPARE(session.service.requestsTo("tickets/t-1001/status").size(), 1);
    }

    void aRefusedStatusChangeLeavesTheTicket()
    {
        SignedIn session(as(kPlainOwner));
        auto& tickets = session.scope->notifier(supportTicketsProvider);
        QVERIFY(await(tickets.loadSupportTickets()));
        const SupportTicketsState before = tickets.state();
        QFuture<bool> changed = tickets.changeTicketStatus("t-1001", "SOMETHING");
        QVERIFY(await(changed));
        QVERIFY(!changed.result());
        // The whole state is compared, not just the status of the one ticket, so a refusal may
        // leave no trace elsewhere either.
        QCOMPARE(tickets.state(), before);
    }

    void markingInProgressSendsNothing()
    {
        SignedIn session(as(kPlainOwner));
        auto& tickets = session.scope->notifier(supportTicketsProvider);
        QVERIFY(await(tickets.loadSupportTickets()));
        // Nothing is awaited because the change is local: the status is there as soon as the call
        // returns, and the request count confirms that the server heard nothing.
        tickets.markTicketInProgress("t-1005");
        QCOMPARE(tickets.state().items[4].status, "IN_PROGRESS");
        QCOMPARE(session.service.requestsTo("tickets/t-1005/status").size(), 0);
    }

    // An id is one path segment, whatever it holds.
    void theIdStaysOneSegment()
    {
        SignedIn session(as(kPlainOwner));
        // The id holds what would break a path if inserted as it is: slashes and dots that climb a
        // level, a question mark that starts a query and a hash that starts a fragment.
        ticketsOf(session).setTickets({ticketJson("a/../b?x#y", "NEW")});
        ticketsOf(session).setMessages("a/../b?x#y",
                                       {QJsonObject{{"text", "first"}, {"staff", false}}});
        SupportRepository& repository = session.scope->read(supportRepositoryProvider);
        QFuture<QList<TicketMessage>> messages = repository.fetchTicketMessages("a/../b?x#y");
        QVERIFY(await(messages));
        QCOMPARE(messages.result().size(), 1);
        const auto received = session.service.server().received();
        QVERIFY(!received.isEmpty());
        // The raw path is compared because a decoded one would hide the difference. The slashes
        // become %2F, the question mark %3F and the hash %23, while the dots stay and do no
        // climbing without real slashes around them.
        QCOMPARE(received.last().rawPath, "/api/v1/tickets/a%2F..%2Fb%3Fx%23y/messages");
    }

    void aReplyComesBackAsItWasWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << "<b>bold</b> <script>alert(1)</script>";
        QTest::newRow("lines") << "first\nsecond";
        QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('x'));
    }
    void aReplyComesBackAsItWasWritten()
    {
        QFETCH(QString, text);
        SignedIn session(as(kPlainOwner));
        SupportRepository& repository = session.scope->read(supportRepositoryProvider);
        QFuture<TicketMessage> sent = repository.sendTicketMessage("t-1004", text);
        QVERIFY(await(sent));
        QCOMPARE(sent.result().text, text);
        QVERIFY(sent.result().staff);
        QFuture<QList<TicketMessage>> messages = repository.fetchTicketMessages("t-1004");
        QVERIFY(await(messages));
        // The answer to the sending could merely echo the text. Fetching the conversation again
        // shows that the text was stored unchanged and placed last.
        QCOMPARE(messages.result().last().text, text);
    }
};

ZT_TEST_MAIN(SupportTicketsNotifierTest)

#include "SupportTicketsNotifierTest.moc"
