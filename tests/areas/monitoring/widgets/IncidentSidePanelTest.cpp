/*
 * Runs the incident side panel, its completion form and the event history as real widgets, with a
 * service double answering requests. A session takes two incidents into work, reloads the list and
 * the causes, then selects one; the side panel is built on that session's scope and started before
 * its cards are read. Canned replies are queued on the double ahead of the step that asks for
 * them. Contacts and teams read from the service arrive later and are awaited, while a hub's
 * contacts and a newly chosen status are compared at once. The cause labels, the pending
 * submission and the event history are tested without the side panel.
 */
#include "areas/monitoring/widgets/IncidentSidePanel.h"
#include "../MonitoringSession.h"
#include "app/UiChoicesNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentCause.h"
#include "areas/monitoring/ResponderStatusOverrides.h"
#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "areas/monitoring/widgets/EventHistoryList.h"
#include "areas/monitoring/widgets/EventHistoryModel.h"
#include "areas/monitoring/widgets/EventHistoryView.h"
#include "areas/monitoring/widgets/GroupCaption.h"
#include "areas/monitoring/widgets/IncidentCompletionPanel.h"
#include "areas/monitoring/widgets/IncidentPanelSwitch.h"
#include "areas/monitoring/widgets/IncidentResponderCard.h"
#include "areas/monitoring/widgets/PanelMessage.h"
#include "areas/monitoring/widgets/ResponderStatusSelector.h"
#include "areas/objects/contacts/ObjectContactsApi.h"
#include "kit/widgets/SegmentedOptionButton.h"
#include "support/TestMain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPromise>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

using namespace zt;
using namespace zt::testing;
using namespace zt::testing::monitoring;

namespace {

// Counts the descendants of root at any depth whose real C++ type is T or derives from it; root
// itself is not counted. The dynamic_cast also works for types that declare no Q_OBJECT.
template <class T> int countOf(QWidget& root)
{
    int count = 0;
    for (QObject* child : root.findChildren<QObject*>())
        count += dynamic_cast<T*>(child) != nullptr;
    return count;
}

// The operator with the demo incidents in work, one of them selected.
struct InWorkSession : MonitoringSession
{
    // The reload comes after both takes so that the list it fetches can hold both incidents, and
    // the selection comes last. A failing check returns from this constructor alone: the remaining
    // steps are skipped, but the test body still runs.
    explicit InWorkSession(const QString& selected)
    {
        // The id doubles as the failure message, so a take that fails names its incident.
        for (const char* id : {"inc-1", "inc-2"})
            QVERIFY2(await(queue().take(id)), id);
        QVERIFY(await(inWork().reloadInWorkIncidents()));
        QVERIFY(await(queue().loadIncidentCausesOnce()));
        inWork().selectInWorkIncident(selected);
    }

    // Counts over everything the double has received since the session began, so a test that
    // expects zero also covers the setup. The suffix match takes in both forms of the teams path,
    // by device and by virtual object.
    int contactRequests()
    {
        int count = 0;
        for (const dev::ReceivedRequest& request : service.server().received())
            count += request.path.endsWith("/contacts") || request.path.endsWith("/groups");
        return count;
    }
};

// Keeps the order of the cards, so comparing the result checks their order as well as their names.
QStringList cardTitles(const IncidentSidePanel& panel)
{
    QStringList titles;
    for (const IncidentResponderCard* card : panel.cards())
        titles.append(card->nameLabel()->text());
    return titles;
}

} // namespace

// Qt Test runs each private slot as a test; one whose name ends in _data instead fills the rows
// for the slot it is named after. The rows are fetched by column name, so the strings in addColumn
// and the variable names in QFETCH must stay the same.
class IncidentSidePanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anUnknownStoredTabShowsTheContactsWithNoOptionHighlighted()
    {
        InWorkSession session("inc-2");
        // Stored before the panel is built, so the panel meets it as a choice that was already
        // there. The value matches neither tab: the content falls back to the contacts, yet the
        // switch must not pretend that the contacts were chosen.
        session.scope->notifier(uiChoicesProvider)
            .setUiChoice(IncidentSidePanel::kTabChoice, QString("history"));
        ResponderStatusOverrides overrides;
        IncidentSidePanel panel(*session.scope, overrides);
        panel.ensureStarted();
        QVERIFY(awaitUntil([&] { return !panel.cards().isEmpty(); }));
        QCOMPARE(panel.shownTab(), IncidentSidePanel::kContactsTab);
        // Only the contacts to notify: the double leaves out the one who is not.
        QCOMPARE(cardTitles(panel), (QStringList{"Асель · Нурланова", "Мадина · Серікқызы"}));
        for (const SegmentedOptionButton* button : panel.tabSwitch()->buttons())
            QVERIFY(!button->isSelected());
    }

    // The object's persons to notify and its teams come from the service, by the object's kind;
    // a person added in the object card is there for the next incident of the object.
    void showsTheObjectsContactsAndTeamsFromTheService_data()
    {
        // "source" holds the keys merged into the incident's JSON, and "added" the persons saved
        // before it is selected. "requests" lists the exact contact and team reads expected, in
        // order.
        QTest::addColumn<QJsonObject>("source");
        QTest::addColumn<QJsonArray>("added");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<QStringList>("teams");
        QTest::addColumn<bool>("noTeams");
        QTest::addColumn<QStringList>("requests");
        const QString berkut = "Беркут-1 · ГБР «Беркут»";
        const QString sunkar = "Сункар-2 · ГБР «Сункар»";
        const QString tulpar = "Тулпар-3 · ГБР «Тулпар»";
        const QJsonObject storeRoom{{"virtualObject", QJsonObject{{"id", "vo-31"},
                                                                  {"nodaDeviceId", "n-20"},
                                                                  {"objectNumber", "2002-2"},
                                                                  {"title", "Store room"},
                                                                  {"partitionNum", 2}}}};
        // With no partition in the source, the contacts query carries notifyOnly alone, and both
        // reads go by the device id n-20.
        QTest::newRow("a device of the own line: all its persons told, its own teams")
            << QJsonObject{{"noda", QJsonObject{{"deviceId", "n-20"}, {"nodaNumber", "2002"}}}}
            << QJsonArray{} << QStringList{"Асель · Нурланова", "Мадина · Серікқызы"}
            << QStringList{berkut, sunkar} << false
            << QStringList{"noda/n-20/contacts?notifyOnly=true", "noda/n-20/groups"};
        // The two reads use different ids: contacts go by the device n-20 narrowed to partition 2,
        // teams by the virtual object's own id vo-31. That is why Асель is missing here and a
        // third team appears.
        QTest::newRow("a partition shown as an object: its persons and the object's teams")
            << storeRoom << QJsonArray{} << QStringList{"Мадина · Серікқызы"}
            << QStringList{tulpar, berkut, sunkar} << false
            << QStringList{"noda/n-20/contacts?notifyOnly=true&partitionNum=2",
                           "noda/virtual-objects/vo-31/groups"};
        // The text "2" under "partition" must give the same partitionNum=2 in the query as the
        // number 2 under "partitionNum" does in the row above. Without an "id" there is nothing to
        // ask the teams by, so one request is expected instead of two.
        QTest::newRow("a partition as text, no id of its own: no teams and no request for them")
            << QJsonObject{{"virtualObject",
                            QJsonObject{{"nodaDeviceId", "n-20"}, {"partition", "2"}}}}
            << QJsonArray{} << QStringList{"Мадина · Серікқызы"} << QStringList{} << true
            << QStringList{"noda/n-20/contacts?notifyOnly=true&partitionNum=2"};
        // Three persons are saved and one is expected to join Мадина. Ержан has partition 2 and is
        // to be notified; the second has the right partition but notifyOnIncident false; the third
        // belongs to partition 1.
        QTest::newRow("persons added in the card: only the one to be told shows")
            << storeRoom
            << QJsonArray{QJsonObject{{"firstName", "Ержан"},
                                      {"lastName", "Бекұлы"},
                                      {"notifyOnIncident", true},
                                      {"phones", QJsonArray{"+7 705 111 22 33"}},
                                      {"partitionNum", 2}},
                          QJsonObject{{"firstName", "Не"},
                                      {"lastName", "Сообщать"},
                                      {"notifyOnIncident", false},
                                      {"phones", QJsonArray{"+7 705 000 00 00"}},
                                      {"partitionNum", 2}},
                          QJsonObject{{"firstName", "Другой"},
                                      {"lastName", "Раздел"},
                                      {"phones", QJsonArray{"+7 705 000 00 01"}},
                                      {"partitionNum", 1}}}
            << QStringList{"Мадина · Серікқызы", "Ержан · Бекұлы"}
            << QStringList{tulpar, berkut, sunkar} << false
            << QStringList{"noda/n-20/contacts?notifyOnly=true&partitionNum=2",
                           "noda/virtual-objects/vo-31/groups"};
    }
    void showsTheObjectsContactsAndTeamsFromTheService()
    {
        QFETCH(QJsonObject, source);
        QFETCH(QJsonArray, added);
        QFETCH(QStringList, contacts);
        QFETCH(QStringList, teams);
        QFETCH(bool, noTeams);
        QFETCH(QStringList, requests);
        InWorkSession session("inc-1");
        ObjectContactsRepository& card = session.scope->read(objectContactsRepositoryProvider);
        for (const QJsonValue& person : added) {
            // The rows give no id for a person, so a non-empty one in the result shows that saving
            // assigned it.
            const QFuture<ObjectContact> saved =
                card.createObjectContact("n-20", ObjectContact::fromJson(person.toObject()));
            QVERIFY(await(saved));
            QVERIFY(!saved.result().id.isEmpty());
        }
        // insert() replaces a key that is already there, so the row's source wins over whatever
        // the base incident brings under the same name.
        QJsonObject incident = queueIncidentJson("inc-40", 40);
        for (auto it = source.begin(); it != source.end(); ++it)
            incident.insert(it.key(), it.value());
        session.incidents().addInWorkIncident(incident);
        // The reload brings the incident just added on the double into the session's list before
        // it is selected below.
        QVERIFY(await(session.inWork().reloadInWorkIncidents()));
        // Taken after the persons are saved and the list is reloaded, but before the selection, so
        // those earlier requests stay out of the comparison at the end.
        const qsizetype before = session.service.server().received().size();
        session.inWork().selectInWorkIncident("inc-40");
        ResponderStatusOverrides overrides;
        IncidentSidePanel panel(*session.scope, overrides);
        panel.ensureStarted();
        // This is the one wait for both reads. The teams are compared right after the tab switch,
        // so they must have arrived by the time the contact cards show.
        QVERIFY(awaitUntil([&] { return !panel.cards().isEmpty(); }));
        QCOMPARE(cardTitles(panel), contacts);

        panel.tabSwitch()->buttons().at(1)->setFocus();
        QTest::keyClick(panel.tabSwitch()->buttons().at(1), Qt::Key_Space);
        QCOMPARE(panel.shownTab(), IncidentSidePanel::kTeamsTab);
        QCOMPARE(cardTitles(panel), teams);
        // With no teams the content widget is itself the message. Otherwise the cast gives null,
        // and an empty string is compared with an empty string.
        const auto* notice = dynamic_cast<const PanelMessage*>(panel.content());
        QCOMPARE(notice ? notice->text() : QString(),
                 noTeams ? QString(IncidentPanelTexts::noTeams()) : QString());
        // Primary and backup each under their caption.
        QCOMPARE(countOf<GroupCaption>(*panel.content()), teams.isEmpty() ? 0 : 2);

        // Rebuilds each read in the short form used by the rows: the path
        // "/api/v1/noda/n-20/contacts" with the query notifyOnly=true becomes
        // "noda/n-20/contacts?notifyOnly=true".
        QStringList sent;
        const QList<dev::ReceivedRequest>& received = session.service.server().received();
        for (qsizetype i = before; i < received.size(); ++i) {
            const dev::ReceivedRequest& request = received.at(i);
            if (!request.path.endsWith("/contacts") && !request.path.endsWith("/groups"))
                continue;
            QString line = request.path.mid(QStringLiteral("/api/v1/").size());
            if (!request.query.isEmpty())
                line += u'?' + request.query.toString();
            sent.append(line);
        }
        // Whole lists are compared, so a repeated read, an extra one or teams asked for before
        // contacts fails the test.
        QCOMPARE(sent, requests);
    }

    // A refused or failed read is never shown as an object with nobody to call: both tabs say
    // it failed, and "Retry" reads again.
    void aFailedReadSaysSoAndRetries_data()
    {
        // The rows fail one read each, in two shapes: a refusal inside the service's envelope and
        // a bare 502 with plain text. The expectations are the same for both, as one failed read
        // marks both tabs as failed.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("the contacts refused") << "noda/n-20/contacts"
                                              << QVariant::fromValue(dev::CannedReply::envelope(
                                                     QJsonValue::Null, 403, "Forbidden", 403));
        QTest::newRow("the teams down")
            << "noda/n-20/groups" << QVariant::fromValue(dev::CannedReply::text(502, "down"));
    }
    void aFailedReadSaysSoAndRetries()
    {
        QFETCH(QString, path);
        QFETCH(QVariant, reply);
        // Begins on inc-1, a hub incident that asks for no contacts, so the canned reply is queued
        // before inc-2 can cause the read it is meant for.
        InWorkSession session("inc-1");
        session.service.server().enqueue("GET", "/api/v1/" + path, reply.value<dev::CannedReply>());
        session.inWork().selectInWorkIncident("inc-2");
        ResponderStatusOverrides overrides;
        IncidentSidePanel panel(*session.scope, overrides);
        panel.ensureStarted();
        // Asks the panel for its content on each call, so it reports what is shown at that moment,
        // also after a tab switch. An empty string means no message is shown.
        const auto message = [&panel] {
            // No meta-object of its own: qobject_cast would take any widget for one.
            for (const QWidget* child : panel.content()->findChildren<QWidget*>()) {
                if (const auto* shown = dynamic_cast<const PanelMessage*>(child))
                    return shown->text();
            }
            return QString();
        };
        QVERIFY(awaitUntil([&] { return !message().isEmpty(); }));
        QCOMPARE(message(), QString(IncidentPanelTexts::contactsFailed()));
        QVERIFY(panel.cards().isEmpty());
        panel.tabSwitch()->buttons().at(1)->setFocus();
        QTest::keyClick(panel.tabSwitch()->buttons().at(1), Qt::Key_Space);
        QCOMPARE(message(), QString(IncidentPanelTexts::teamsFailed()));

        auto* retry = panel.content()->findChild<QPushButton*>();
        QVERIFY(retry);
        retry->setFocus();
        QTest::keyClick(retry, Qt::Key_Space);
        // The canned reply was queued once, so the second read gets the double's ordinary answer.
        // The teams tab is still the one shown, hence two team cards, even in the row where the
        // contacts were refused.
        QVERIFY(awaitUntil([&] { return panel.cards().size() == 2; }));
        QCOMPARE(cardTitles(panel),
                 (QStringList{"Беркут-1 · ГБР «Беркут»", "Сункар-2 · ГБР «Сункар»"}));
    }

    void aHubIncidentNeverAsksForContacts()
    {
        InWorkSession session("inc-1");
        ResponderStatusOverrides overrides;
        IncidentSidePanel panel(*session.scope, overrides);
        panel.ensureStarted();
        // Compared without waiting: a hub's contacts must be there as soon as the panel has
        // started, with no read from the service.
        QCOMPARE(cardTitles(panel),
                 (QStringList{"Ерлан · Жумабеков", "Мария · Ким", "Дежурный охранник"}));
        QCOMPARE(panel.entries().at(1).id, QString("hc-2"));

        panel.tabSwitch()->buttons().at(1)->setFocus();
        QTest::keyClick(panel.tabSwitch()->buttons().at(1), Qt::Key_Space);
        QCOMPARE(panel.shownTab(), IncidentSidePanel::kTeamsTab);
        QCOMPARE(cardTitles(panel),
                 (QStringList{"Беркут-1 · ГБР «Беркут»", "Сункар-2 · ГБР «Сункар»"}));
        // Primary teams only: a hub brings no backups.
        QCOMPARE(countOf<GroupCaption>(*panel.content()), 1);
        // Lets the event loop run for a while, so that a request sent late would still reach the
        // double before the count.
        QTest::qWait(50);
        QCOMPARE(session.contactRequests(), 0);
    }

    void aChosenStatusShowsAtOnceAndARefusalPutsItBack()
    {
        InWorkSession session("inc-2");
        session.scope->notifier(uiChoicesProvider)
            .setUiChoice(IncidentSidePanel::kTabChoice, IncidentSidePanel::kTeamsTab);
        ResponderStatusOverrides overrides;
        IncidentSidePanel panel(*session.scope, overrides);
        panel.ensureStarted();
        QVERIFY(awaitUntil([&] { return panel.cards().size() == 2; }));
        ResponderStatusSelector* selector = panel.cards().first()->selector();
        QCOMPARE(selector->shownLabel(), QString("Не контактировали"));
        // The refusal must be queued before the status is chosen. The path also fixes which
        // responder is meant: the first card has to be team-1 for this reply to be used.
        session.service.server().enqueue(
            "POST", "/api/v1/web/incidents/inc-2/responders/group/team-1/status",
            dev::CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403));

        selector->setFocus();
        QTest::keyClick(selector, Qt::Key_Return);
        QVERIFY(selector->menu());
        selector->menu()->actions().first()->trigger();
        // No wait stands between the choice and this check, so the new label must come from the
        // panel itself and not from an answer. The wait below then sees the refusal bring the
        // former label back.
        QCOMPARE(selector->shownLabel(), QString("Отправлена"));
        QVERIFY(awaitUntil([&] { return selector->shownLabel() == "Не контактировали"; }));
    }

    void theCompletionNeedsACauseAndIsFreshForEveryIncident()
    {
        InWorkSession session("inc-2");
        ResponderStatusOverrides overrides;
        IncidentSidePanel panel(*session.scope, overrides);
        panel.ensureStarted();
        IncidentCompletionPanel* completion = panel.completionPanel();
        QVERIFY(completion);
        QCOMPARE(completion->incidentId(), QString("inc-2"));
        // The causes were loaded by the session's constructor. The list is read by position,
        // whereas selectCause() takes a cause id: "7" is valid although there are two entries.
        QCOMPARE(completion->causeList()->count(), 2);
        QCOMPARE(completion->causeList()->itemText(1), QString("Team sent"));
        QVERIFY(!completion->finishButton()->isEnabled());
        completion->selectCause("7");
        QVERIFY(completion->finishButton()->isEnabled());

        session.inWork().selectInWorkIncident("inc-1");
        // The completion panel is asked for again after the change of incident; the pointer taken
        // above may belong to the former one and must not be used from here on.
        QVERIFY(panel.completionPanel());
        QCOMPARE(panel.completionPanel()->incidentId(), QString("inc-1"));
        QCOMPARE(panel.completionPanel()->selectedCauseId(), std::nullopt);
        QVERIFY(!panel.completionPanel()->finishButton()->isEnabled());
    }

    // The values of a cause stand in the order id, name, description. {"1", "False", "No threat"}
    // is listed as "No threat", {"2", "Real", ""} falls back to "Real", and with both empty the
    // label is empty instead of showing the id.
    void aCauseIsListedByItsDescriptionElseItsName_data()
    {
        QTest::addColumn<IncidentCause>("cause");
        QTest::addColumn<QString>("label");
        QTest::newRow("description") << IncidentCause{"1", "False", "No threat"} << "No threat";
        QTest::newRow("name") << IncidentCause{"2", "Real", ""} << "Real";
        QTest::newRow("neither") << IncidentCause{"3", "", ""} << "";
    }
    void aCauseIsListedByItsDescriptionElseItsName()
    {
        QFETCH(IncidentCause, cause);
        QFETCH(QString, label);
        QCOMPARE(IncidentCompletionPanel::causeLabel(cause), label);
    }

    void theButtonWaitsWhileSubmitting()
    {
        InWorkSession session("inc-2");
        // The test holds the promise, so the submission stays pending until an answer is given
        // below, and the waiting state can be checked without any timing.
        QPromise<bool> answer;
        answer.start();
        int submitted = 0;
        IncidentCompletionPanel completion(session.scope->read(timeSourceProvider), "inc-2",
                                           session.queueState().causes, [&](const QString&) {
                                               ++submitted;
                                               return answer.future();
                                           });
        // With no cause selected, submit() must return without calling the callback, even though
        // it is called directly and not through the disabled button.
        completion.submit();
        QCOMPARE(submitted, 0);
        completion.selectCause("1");
        completion.submit();
        QCOMPARE(submitted, 1);
        QVERIFY(completion.isSubmitting());
        QVERIFY(!completion.finishButton()->isEnabled());
        QVERIFY(!completion.causeList()->isEnabled());
        // A second call while the first is pending must not reach the callback, or the same
        // completion would be sent twice.
        completion.submit();
        QCOMPARE(submitted, 1);
        // The result false stands for a submission that did not succeed. It has to be added before
        // finish(), since a finished promise takes no more results. Afterwards the form is usable
        // again and keeps cause "1", so the operator can retry without choosing anew.
        answer.addResult(false);
        answer.finish();
        QVERIFY(awaitUntil([&] { return !completion.isSubmitting(); }));
        QVERIFY(completion.finishButton()->isEnabled());
        QCOMPARE(completion.selectedCauseId(), std::optional<QString>("1"));
    }

    void fiveThousandEventsAreOneModelNotFiveThousandWidgets()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QList<QJsonObject> events;
        // One event per 200 seconds: the last lies 4999 × 200 = 999,800 seconds back, about 11.6
        // days, so the history spans many day groups. Each group adds a header row, which is why
        // the row count below is 5000 plus the groups.
        for (int i = 0; i < 5000; ++i)
            events.append({{"id", QString::number(i)},
                           {"createDate", now.addSecs(-i * 200).toString(Qt::ISODate)},
                           {"message", QStringLiteral("Событие номер %1").arg(i)}});
        EventHistoryView view;
        view.resize(360, 600);
        QElapsedTimer clock;
        clock.start();
        view.setEvents(events, {}, now);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The time covers setting the events, showing the view and its exposure. The limit is
        // wide, meant to catch a cost that grows out of hand and not small differences between
        // machines.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(view.model()->rowCount(), 5000 + view.model()->groups().size());
        // Counts all widgets inside the view, its own parts included. One widget per event would
        // give thousands, so the bound holds only while rows are drawn from the model.
        QVERIFY(view.findChildren<QWidget*>().size() < 50);
        // Scrolled to the middle, the day at the top keeps its header pinned there.
        // The rows are laid out in batches as the loop runs.
        QVERIFY(awaitUntil([&] { return view.list()->indexAt(QPoint(1, 590)).isValid(); }));
        // Model rows include the headers, so row 2500 is not event 2500. The check accepts a top
        // row from 2400 on, which leaves room for the position to shift a little.
        view.list()->scrollTo(view.model()->index(2500, 0), QAbstractItemView::PositionAtTop);
        QVERIFY(awaitUntil([&] { return view.list()->indexAt(QPoint(1, 0)).row() >= 2400; }));
        const int pinned = view.list()->pinnedGroup();
        QCOMPARE(pinned, view.model()->groupOf(view.list()->indexAt(QPoint(1, 0)).row()));
        // At or above zero height the header touches the top edge or is partly pushed past it; a
        // positive top would mean a gap above it.
        QVERIFY(view.list()->pinnedHeaderRect().top() <= 0);
    }
};

ZT_WIDGET_TEST_MAIN(IncidentSidePanelTest)

#include "IncidentSidePanelTest.moc"
