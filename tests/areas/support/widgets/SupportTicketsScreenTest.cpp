/*
 * Drives the tickets screen with clicks and key presses and compares what it shows with the
 * notifier's state and the requests the double received. OpenTickets signs in, prepares the double
 * and shows the screen; a test then waits for the ticket list and, where needed, for the
 * conversation, which loads separately. Choosing another ticket or refreshing builds a new
 * conversation panel, while a status change keeps the present one, so pointers to panels must be
 * fetched again or guarded. Checks placed right after a click, before any waiting, pin down what
 * has to happen at once.
 */
#include "areas/support/widgets/SupportTicketsScreen.h"
#include "app/platform/PlatformProviders.h"
#include "app/router/RouteSetup.h"
#include "app/router/Router.h"
#include "app/router/RouterProviders.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/support/SupportTicketsNotifier.h"
#include "areas/support/widgets/TicketConversationPanel.h"
#include "areas/support/widgets/TicketDetailsView.h"
#include "areas/support/widgets/TicketListDelegate.h"
#include "devserver/CannedReply.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeUrlOpener.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <QtWidgets/QListView>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace ticketsscreen {

const QString kPlainOwner = QStringLiteral("plain-owner@zorvel.test");

void addPlainOwner(ServiceDouble& service)
{
    // This is a copy, so the original owner keeps the second factor. The new login and user id let
    // both accounts exist side by side.
    auto owner = *service.service().account(kOwner);
    owner.login = kPlainOwner;
    owner.userId = QStringLiteral("u-1102");
    owner.secondFactorCode.clear();
    service.service().addAccount(owner);
}

// The support section and the objects list, with no guard.
std::shared_ptr<RouteSetup> twoRoutes()
{
    auto setup = std::make_shared<RouteSetup>();
    setup->table = {Route{QStringLiteral("/tickets"), {}}, Route{QStringLiteral("/objects"), {}}};
    // The guard is a factory: it returns the redirect function, and that one always answers
    // nullopt. Navigation to either route therefore goes through untouched by sign-in rules.
    setup->guard = [](Ref&, std::function<void()>) -> Router::Redirect {
        return [](const Location&) -> std::optional<QString> { return std::nullopt; };
    };
    return setup;
}

// The section open on the double, in English, in the smallest window it has to fit.
struct OpenTickets
{
    // The order of these members matters. The opener must exist before the session whose overrides
    // use it, and the screen comes last so that it is destroyed first, while the scope it was
    // built on is still alive.
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
    SignedIn session;
    std::unique_ptr<SupportTicketsScreen> screen;

    explicit OpenTickets(const QString& login = kPlainOwner,
                         std::function<void(ServiceDouble&)> prepare = {})
        : session(SignedInOptions{.login = login,
                                  .overrides = {urlOpenerProvider.overrideWithValue(urls),
                                                routeSetupProvider.overrideWithValue(twoRoutes())},
                                  .prepare = [prepare](ServiceDouble& service) {
                                      // The plain owner is added ahead of the test's own
                                      // preparation, which can therefore count on it. The check
                                      // that follows is needed because calling an empty
                                      // std::function throws.
                                      addPlainOwner(service);
                                      if (prepare)
                                          prepare(service);
                                  }})
    {
        // The language is set before the screen is built, so its first labels are already English.
        // The destructor sets Russian again for whatever test runs next.
        setCurrentTexts(AppTextsEn);
        screen = std::make_unique<SupportTicketsScreen>(*session.scope);
        // Leaves the screen 1126 by 708 pixels.
        screen->resize(1366 - 240, 768 - 60);
        screen->show();
    }
    ~OpenTickets() { setCurrentTexts(AppTextsRu); }

    const SupportTicketsState& state() const { return session.scope->read(supportTicketsProvider); }
    bool loaded()
    {
        return awaitUntil([this] { return !state().loading; });
    }
    TicketConversationPanel* conversation() const { return screen->details()->conversation(); }
    bool conversationLoaded()
    {
        // The panel is looked up again on each poll because a selection can replace it during the
        // wait. No panel at all counts as not loaded, so a passing wait also means that the
        // pointer is usable.
        return awaitUntil([this] { return conversation() && !conversation()->isLoading(); });
    }
};

} // namespace ticketsscreen

using namespace ticketsscreen;

class SupportTicketsScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsAndShowsTheFirstTicket()
    {
        OpenTickets open;
        // Read before any waiting, while the answer is still outstanding.
        QCOMPARE(open.screen->placeholder(), "Loading tickets…");
        QVERIFY(open.loaded());
        QCOMPARE(open.screen->placeholder(), "");
        QCOMPARE(open.screen->countsText(), "total 5 2 new");
        // The chips are "All" followed by the statuses found in the tickets, so the index of a
        // chip depends on the data.
        QCOMPARE(open.screen->chipLabels(),
                 (QStringList{"All", "New", "In progress", "Resolved", "Closed"}));
        QCOMPARE(open.screen->list()->model()->rowCount(), 5);
        QCOMPARE(open.screen->list()->currentIndex().row(), 0);
        QVERIFY(open.conversationLoaded());
        QCOMPARE(open.conversation()->ticketId(), "t-1001");
        QCOMPARE(open.conversation()->messages().size(), 1);
    }

    void aRefusedLoadShowsWhy_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("counts");
        QTest::newRow("an operator has no rights")
            << kOperator << QVariant() << "Insufficient rights (admin / head_of_operators required)"
            << "";
        QTest::newRow("a refusal inside a 200")
            << kPlainOwner
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 403, "Forbidden"))
            << "Insufficient rights (admin / head_of_operators required)"
            << "";
        // A server error leaves a count of nothing, "total 0", whereas a refusal for rights shows
        // no count at all.
        QTest::newRow("a server error")
            << kPlainOwner << QVariant::fromValue(CannedReply::text(503, "busy"))
            << "Could not load tickets"
            << "total 0";
    }
    void aRefusedLoadShowsWhy()
    {
        QFETCH(QString, login);
        QFETCH(QVariant, reply);
        QFETCH(QString, shown);
        QFETCH(QString, counts);
        // The reply is captured by value and queued while the double is being prepared, before the
        // screen exists and sends its first request.
        OpenTickets open(login, [reply](ServiceDouble& service) {
            if (reply.isValid())
                service.server().enqueue("GET", "/api/v1/tickets/all", reply.value<CannedReply>());
        });
        QVERIFY(open.loaded());
        QCOMPARE(open.screen->placeholder(), shown);
        QCOMPARE(open.screen->countsText(), counts);
        // The button must come back after a failure, or the user would have no way to try again.
        QVERIFY(open.screen->refreshButton()->isEnabled());
    }

    void anEmptyListSaysSo()
    {
        OpenTickets open(kPlainOwner, [](ServiceDouble& service) {
            service.service().area<dev::DemoSupportTickets>().setTickets({});
        });
        QVERIFY(open.loaded());
        QCOMPARE(open.screen->placeholder(), "No tickets");
    }

    void opensAnotherTicketFromTheKeyboard()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        QVERIFY(open.conversationLoaded());
        open.screen->list()->setFocus();
        // The list starts on row 0, so one press moves to row 1. The selected id is checked
        // without waiting; the messages of that ticket arrive later.
        QTest::keyClick(open.screen->list(), Qt::Key_Down);
        QCOMPARE(open.state().selectedId, "t-1002");
        QVERIFY(open.conversationLoaded());
        QCOMPARE(open.conversation()->ticketId(), "t-1002");
        QCOMPARE(open.conversation()->captions().size(), 3);
        QVERIFY(open.conversation()->captions()[1].startsWith("Manager · "));
    }

    void enterSendsAndShiftEnterBreaksTheLine()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        open.session.scope->notifier(supportTicketsProvider).selectTicket("t-1005");
        QVERIFY(open.conversationLoaded());
        TicketConversationPanel* panel = open.conversation();
        QCOMPARE(panel->ticketId(), "t-1005");
        QPlainTextEdit* input = panel->input();
        input->setFocus();
        // Return on an empty field must neither send nor add a line break, so the text stays
        // empty.
        QTest::keyClick(input, Qt::Key_Return);
        QCOMPARE(input->toPlainText(), "");
        QVERIFY(!panel->sendButton()->isEnabled());
        // Blank text doesn't count as something to send either. The field is cleared afterwards so
        // that the spaces don't end up in the real message.
        QTest::keyClicks(input, "   ");
        QVERIFY(!panel->sendButton()->isEnabled());
        input->clear();
        QTest::keyClicks(input, "We <b>called</b>");
        QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(input, "you back");
        QCOMPARE(input->toPlainText(), "We <b>called</b>\nyou back");
        QVERIFY(panel->sendButton()->isEnabled());
        QTest::keyClick(input, Qt::Key_Return);
        // Sending is marked within the key press, so the wait that follows can't pass before the
        // request has started.
        QVERIFY(panel->isSending());
        QVERIFY(awaitUntil([panel] { return !panel->isSending(); }));
        // The conversation holds just the reply, with its markup and line break as typed, and the
        // field is empty again.
        QCOMPARE(panel->messages().size(), 1);
        QCOMPARE(panel->messages().last().text, "We <b>called</b>\nyou back");
        QCOMPARE(input->toPlainText(), "");
        // The closed ticket is shown in progress without a reload.
        QCOMPARE(open.state().selectedTicket()->status, "IN_PROGRESS");
        // One request loaded the conversation and one sent the reply. A third would mean that the
        // panel reloads after sending.
        QCOMPARE(open.session.service.requestsTo("tickets/t-1005/messages").size(), 2);
    }

    void theActionsChangeTheStatus()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        QVERIFY(open.conversationLoaded());
        TicketConversationPanel* before = open.conversation();
        // The buttons stand for in progress, resolved and closed, in that order. The first ticket
        // is new, so the first button isn't the current one.
        const QList<QPushButton*> actions = open.screen->details()->actions();
        QCOMPARE(actions.size(), 3);
        QVERIFY(!actions[0]->property("current").toBool());
        actions[1]->click();
        QVERIFY(open.state().updating);
        QVERIFY(awaitUntil([&open] { return !open.state().updating; }));
        QCOMPARE(open.state().selectedTicket()->status, "RESOLVED");
        // The actions are asked for again instead of reusing the list taken before the change,
        // whose buttons may no longer be the ones on show.
        QVERIFY(open.screen->details()->actions()[1]->property("current").toBool());
        // A status change keeps the conversation.
        QCOMPARE(open.conversation(), before);
    }

    void theCurrentActionFollowsTheStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<bool>>("current");
        // The three flags follow the order of the buttons. The lower-case status checks that the
        // match ignores case.
        QTest::newRow("in progress") << "in_progress" << QList<bool>{true, false, false};
        QTest::newRow("done counts as resolved") << "done" << QList<bool>{false, true, false};
        QTest::newRow("closed") << "CLOSED" << QList<bool>{false, false, true};
        QTest::newRow("a status outside the table")
            << "Waiting" << QList<bool>{false, false, false};
    }
    void theCurrentActionFollowsTheStatus()
    {
        QFETCH(QString, status);
        QFETCH(QList<bool>, current);
        OpenTickets open(kPlainOwner, [status](ServiceDouble& service) {
            // With a single ticket in the list, that one is selected by the load and its buttons
            // are the ones read.
            service.service().area<dev::DemoSupportTickets>().setTickets(
                {QJsonObject{{"id", 7}, {"title", "T"}, {"status", status}}});
        });
        QVERIFY(open.loaded());
        QList<bool> shown;
        QList<bool> marked;
        for (const QPushButton* action : open.screen->details()->actions()) {
            shown.append(action->property("current").toBool());
            // The current one carries the check-circle drawing before its label, not a glyph.
            marked.append(!action->icon().isNull());
            QVERIFY(!action->text().contains(QChar(0x2713)));
        }
        QCOMPARE(shown, current);
        // The icon must appear exactly where the property is set, so what the user sees and what
        // the code records can't drift apart.
        QCOMPARE(marked, current);
    }

    void theCurrentActionSendsItsStatusAgain()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        open.session.scope->notifier(supportTicketsProvider).selectTicket("t-1005");
        // The ticket is already closed, and this is the button for closed. Pressing the current
        // action is no dead end: it must send a request like any other.
        open.screen->details()->actions()[2]->click();
        QVERIFY(awaitUntil([&open] { return !open.state().updating; }));
        const auto sent = open.session.service.requestsTo("tickets/t-1005/status");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].json()["status"].toString(), "CLOSED");
    }

    void theChipsFilterTheList()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        // Chip 0 is "All", so index 1 is "New", which two of the five tickets match.
        open.screen->chips()[1]->click();
        QCOMPARE(open.state().statusFilter, "NEW");
        QCOMPARE(open.screen->list()->model()->rowCount(), 2);
        // The new ticket taken into work leaves the filter with nothing; it stays on the right.
        open.screen->details()->actions()[0]->click();
        QVERIFY(awaitUntil([&open] { return !open.state().updating; }));
        // This is the other new ticket. Once it is in progress too, the filter matches nothing.
        open.session.scope->notifier(supportTicketsProvider).selectTicket("t-1003");
        open.screen->details()->actions()[0]->click();
        QVERIFY(awaitUntil([&open] { return !open.state().updating; }));
        QCOMPARE(open.screen->list()->model()->rowCount(), 0);
        // The chips follow the statuses present, so "New" disappears while the filter still holds
        // it. Pressing "All" below is what clears the filter.
        QVERIFY(!open.screen->chipLabels().contains("New"));
        QCOMPARE(open.state().selectedTicket()->status, "IN_PROGRESS");
        open.screen->chips()[0]->click();
        QCOMPARE(open.state().statusFilter, std::nullopt);
        QCOMPARE(open.screen->list()->model()->rowCount(), 5);
    }

    // A press keeps the chips and moves the selected look over to the chosen one.
    void theChipsFadeToTheirNewLook()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        // A QPointer turns null if its chip is deleted, so had the press rebuilt the chips, the
        // identity check below would fail cleanly instead of reading freed memory.
        const QPointer<TicketStatusChip> all = open.screen->chips()[0];
        const QPointer<TicketStatusChip> fresh = open.screen->chips()[1];
        QCOMPARE(all->selectedShare(), 1.0);
        QCOMPARE(fresh->selectedShare(), 0.0);
        fresh->click();
        QCOMPARE(open.state().statusFilter, "NEW");
        QCOMPARE(open.screen->chips()[1], fresh.data());
        QVERIFY(fresh->isSelected() && fresh->isChecked());
        QVERIFY(!all->isSelected() && !all->isChecked());
        // The selection itself flips at once, but the look lags behind. The share is read before
        // the event loop runs again, so it can't have reached 1 yet.
        QVERIFY(fresh->selectedShare() < 1);
        QVERIFY(
            awaitUntil([&] { return fresh->selectedShare() == 1 && all->selectedShare() == 0; }));
        // Once the fade has ended, the fill must be exactly the accent colour and not a blend
        // close to it.
        QCOMPARE(fresh->fill(), colourAt(accentColour()));
        QCOMPARE(fresh->ink(), QColor(Qt::black));
        // A press on the chosen chip again leaves it chosen.
        fresh->click();
        // A checkable button normally unchecks on a second click, so the chip has to hold its
        // checked state against that.
        QVERIFY(fresh->isSelected() && fresh->isChecked());
        QCOMPARE(fresh->selectedShare(), 1.0);
    }

    // The dark blue ground leaves the row given up and reaches the one chosen over a short fade.
    void theSelectedRowFadesIn()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        const TicketListDelegate* rows = open.screen->listDelegate();
        // The opacity of the fill tells how far the fade has got: 255 is fully selected and 0 is
        // no ground at all.
        QCOMPARE(rows->rowFill("t-1001", true).alpha(), 255);
        open.screen->list()->setFocus();
        QTest::keyClick(open.screen->list(), Qt::Key_Down);
        QCOMPARE(open.state().selectedId, "t-1002");
        // Right after the key press both rows are in between: the new one is not yet opaque and
        // the old one not yet clear. A row that took no part stays at 0.
        QVERIFY(rows->rowFill("t-1002", true).alpha() < 255);
        QVERIFY(rows->rowFill("t-1001", false).alpha() > 0);
        QCOMPARE(rows->rowFill("t-1003", false).alpha(), 0);
        QVERIFY(awaitUntil([rows] {
            return rows->rowFill("t-1002", true).alpha() == 255 &&
                   rows->rowFill("t-1001", false).alpha() == 0;
        }));
    }

    // A long conversation glides to its last message instead of jumping there.
    void theConversationScrollsToItsEnd()
    {
        OpenTickets open(kPlainOwner, [](ServiceDouble& service) {
            QJsonArray messages;
            // Thirty messages make the conversation taller than the panel, so there is something
            // to scroll. Odd numbers come from staff, which alternates the two sides.
            for (int i = 0; i < 30; ++i)
                messages.append(QJsonObject{{"id", i},
                                            {"text", QStringLiteral("Message %1").arg(i)},
                                            {"staff", i % 2 == 1}});
            service.service().area<dev::DemoSupportTickets>().setMessages("t-1001", messages);
        });
        QVERIFY(open.loaded());
        QVERIFY(open.conversationLoaded());
        QScrollBar* bar = open.conversation()->findChild<QScrollArea*>()->verticalScrollBar();
        // The animation has to be caught while it runs. A jump straight to the end would never
        // show the running state, and this wait would fail.
        QVERIFY(awaitUntil([&] {
            return open.conversation()->endScroll()->state() == QAbstractAnimation::Running;
        }));
        QVERIFY(bar->value() < bar->maximum());
        QVERIFY(awaitUntil([&] {
            return open.conversation()->endScroll()->state() == QAbstractAnimation::Stopped;
        }));
        // Without this check the next comparison would also hold for content that needs no
        // scrolling, where value and maximum are both 0.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void theDeviceOpensTheObjectsList()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        QPushButton* link = open.screen->details()->deviceLink();
        QVERIFY(link);
        QCOMPARE(link->text(), QString::fromUtf8("Склад на Абая → open"));
        link->click();
        // The click does two things: it puts the device id into the search of the objects list and
        // moves the router there, so the list opens on that device.
        QCOMPARE(open.session.scope->read(objectsListProvider).search, "h-30");
        QCOMPARE(open.session.scope->read(routerProvider).state().location.toString(), "/objects");
        open.session.scope->notifier(supportTicketsProvider).selectTicket("t-1003");
        // This ticket has no device link, so the pointer is null and callers have to check it
        // before use.
        QVERIFY(!open.screen->details()->deviceLink());
    }

    void theContactsOpenEncoded()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        const QList<QPushButton*> links = open.screen->details()->contactLinks();
        QCOMPARE(links.size(), 2);
        // An entry in this list may be null, so both are checked before being clicked.
        QVERIFY(links[0] && links[1]);
        links[0]->click();
        links[1]->click();
        // The fake opener records the links in the order they were opened: phone first, then mail.
        // The phone has lost its spaces and punctuation.
        QCOMPARE(open.urls->opened,
                 (QList<QUrl>{QUrl("tel:+77015551234"), QUrl("mailto:aigul@example.kz")}));
    }

    void refreshLoadsTheConversationAnew()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        QVERIFY(open.conversationLoaded());
        // If the old panel is deleted by the refresh, this guard becomes null and the later
        // comparison still holds, even should a new panel land at the same address.
        const QPointer<TicketConversationPanel> before = open.conversation();
        QVERIFY(open.screen->refreshSpinner()->isHidden());
        QVERIFY(!open.screen->refreshButton()->icon().isNull());
        open.screen->refreshButton()->click();
        // Checked before waiting: the button must be disabled within the click, so a second press
        // can't start another load.
        QVERIFY(!open.screen->refreshButton()->isEnabled());
        // The ring turns where the icon was while the load runs.
        QVERIFY(open.screen->refreshSpinner()->isTurning());
        QVERIFY(open.loaded());
        QVERIFY(open.screen->refreshSpinner()->isHidden());
        QVERIFY(!open.screen->refreshSpinner()->isTurning());
        QVERIFY(open.conversationLoaded());
        QVERIFY(open.conversation() != before.data());
        // One request belongs to opening the ticket and one to the refresh.
        QCOMPARE(open.session.service.requestsTo("tickets/t-1001/messages").size(), 2);
    }

    void aReplyToAPanelGoneDoesNothing()
    {
        OpenTickets open;
        QVERIFY(open.loaded());
        QVERIFY(open.conversationLoaded());
        // The reply is held back for 300 milliseconds, long enough to leave the ticket while the
        // message is still on its way.
        open.session.service.server().enqueue(
            "POST", "/api/v1/tickets/t-1001/messages",
            CannedReply::envelope(QJsonObject{{"text", "late"}, {"staff", true}}).delayed(300));
        QTest::keyClicks(open.conversation()->input(), "late");
        QTest::keyClick(open.conversation()->input(), Qt::Key_Return);
        const QPointer<TicketConversationPanel> sending = open.conversation();
        QVERIFY(sending->isSending());
        open.session.scope->notifier(supportTicketsProvider).selectTicket("t-1003");
        QVERIFY(open.conversationLoaded());
        QVERIFY(open.conversation() != sending.data());
        // Waiting 500 milliseconds outlasts the delay of 300, so the late reply has arrived by
        // now. Without this wait the checks below would pass before anything could go wrong.
        QTest::qWait(500);
        // A sent reply normally moves its ticket to in progress. Here the panel that sent it is
        // gone, so t-1001 stays new and the late text doesn't turn up among the two messages of
        // t-1003.
        QCOMPARE(open.state().items[0].status, "NEW");
        QCOMPARE(open.conversation()->messages().size(), 2);
    }

    void tenThousandTicketsFitOneListView()
    {
        OpenTickets open(kPlainOwner, [](ServiceDouble& service) {
            QJsonArray list;
            // Multiples of three are closed. From 0 to 9999 there are 3334 of them, which leaves
            // the 6666 new tickets expected in the count.
            for (int i = 0; i < 10000; ++i)
                list.append(QJsonObject{
                    {"id", i}, {"title", QString(500, 'x')}, {"status", i % 3 ? "NEW" : "CLOSED"}});
            service.service().area<dev::DemoSupportTickets>().setTickets(list);
        });
        QVERIFY(open.loaded());
        QCOMPARE(open.screen->list()->model()->rowCount(), 10000);
        // Jumps to the far end, and the short wait gives the view a chance to lay out and paint
        // the last rows with their 500-character titles.
        open.screen->list()->scrollToBottom();
        QTest::qWait(10);
        QCOMPARE(open.screen->countsText(), "total 10000 6666 new");
    }
};

ZT_TEST_MAIN(SupportTicketsScreenTest)

#include "SupportTicketsScreenTest.moc"
