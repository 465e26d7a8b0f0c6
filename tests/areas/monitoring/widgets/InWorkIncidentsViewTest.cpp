/*
 * Drives the page of incidents in work with real mouse clicks against a service double, and checks
 * what it shows, what it sends and what it stores. InWorkPage fills the double, shows the page and
 * returns once the list has loaded, so most tests begin with a settled page; the test of the start
 * builds its own frame, as it has to look while the list is still loading. Times are taken from
 * the frame's clock, which a test moves by hand.
 */
#include "areas/monitoring/widgets/InWorkIncidentsView.h"

#include "app/UiChoicesNotifier.h"
#include "areas/monitoring/MonitoringKeys.h"
#include "areas/monitoring/widgets/ConfirmDialog.h"
#include "areas/monitoring/widgets/FinishAllButton.h"
#include "areas/monitoring/widgets/InWorkIncidentPanel.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/ObjectEventsSection.h"
#include "kit/components/DialogActionButton.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;

namespace {

// An incident's id and how long before the test's start it was created.
struct Placed
{
    QString id;
    int secondsAgo = 0;
};

// The hub's fields derive from the id, so incidents differ in them too: "w-1" gets the hub "h-w-1"
// with the number "7-1".
QJsonObject inWorkIncident(const QString& id, const QString& createDate)
{
    return {{"id", id},
            {"createDate", createDate},
            {"description", "Motion in the hall"},
            {"hub", QJsonObject{{"hubId", "h-" + id}, {"hubNumber", "7" + id.right(2)}}}};
}

// The in-work page over the double, holding the incidents the test put in work.
struct InWorkPage
{
    explicit InWorkPage(const QList<Placed>& incidents,
                        std::optional<QJsonArray> causes = std::nullopt)
        : f(MonitoringFrame::Service::double_)
    {
        // The double is filled before the view is created, so that the page's first load already
        // finds the incidents and the causes.
        dev::DemoIncidents& double_ = f.double_.service().incidents();
        // No argument means the demo causes, while an empty array is kept as it is and means a
        // service without causes.
        double_.setCauses(causes.value_or(dev::DemoIncidents::demoCauses()));
        for (const Placed& placed : incidents)
            double_.addInWorkIncident(inWorkIncident(
                placed.id, f.time->now().addSecs(-placed.secondsAgo).toString(Qt::ISODate)));
        view = f.show(new InWorkIncidentsView(*f.scope));
        // qFatal() ends the run here. A QVERIFY would only return from the constructor, and the
        // test would go on with a page that isn't ready.
        if (!QTest::qWaitForWindowExposed(&f.window))
            qFatal("the window did not show");
        if (!awaitUntil([&] { return loaded(int(incidents.size())); }))
            qFatal("the list in work did not load");
    }

    // The count alone is not enough: it can match while a load is still running.
    bool loaded(int count) const
    {
        const InWorkIncidentsState& state = f.scope->read(inWorkIncidentsProvider);
        return view->model().incidentCount() == count && !state.loading;
    }

    void clickRowOf(const QString& id)
    {
        IncidentQueueTable* table = view->table();
        const int row = view->model().rowOf(id);
        // On a failure this leaves only the helper: the test is marked as failed, but its caller
        // goes on to the next line.
        QVERIFY(row >= 0);
        const QModelIndex cell = view->model().index(row, IncidentQueueModel::objectColumn);
        // visualRect() is in the viewport's coordinates, so the click has to go to the viewport
        // and not to the table itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    }

    // Hidden dialogs are passed over, and null means that none is open, so callers check the
    // result before using it.
    ConfirmDialog* dialog() const
    {
        for (ConfirmDialog* dialog : childrenOf<ConfirmDialog>(&f.window)) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    // Bodies come in the order the requests were received. With no request the array is empty,
    // which is what the rows that send nothing compare with.
    QJsonArray bulkBodies() const
    {
        QJsonArray bodies;
        for (const auto& request : f.double_.requestsTo("web/incidents/bulk-processing/complete"))
            bodies.append(request.json());
        return bodies;
    }

    MonitoringFrame f;
    InWorkIncidentsView* view = nullptr;
};

} // namespace

class InWorkIncidentsViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void finishingAll_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QJsonArray>("causes");
        QTest::addColumn<QJsonArray>("bodies");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("left");
        const QJsonArray causes = dev::DemoIncidents::demoCauses();
        QTest::newRow("cancel") << "cancel" << causes << QJsonArray{} << QStringList{} << 2;
        // Two incidents but one body: the whole list is finished by a single request that names
        // the cause and no incidents.
        QTest::newRow("yes: the first cause for every incident")
            << "yes" << causes << QJsonArray{QJsonObject{{"incidentCauseId", "1"}}}
            << QStringList{"All incidents in progress were finished."} << 0;
        QTest::newRow("yes without causes: nothing is sent")
            << "yes" << QJsonArray{} << QJsonArray{}
            << QStringList{"Could not finish (no reasons available, or an error occurred)."} << 2;
    }

    void finishingAll()
    {
        QFETCH(QString, answer);
        QFETCH(QJsonArray, causes);
        QFETCH(QJsonArray, bodies);
        QFETCH(QStringList, toasts);
        QFETCH(int, left);
        InWorkPage s({{"w-1", 5}, {"w-2", 9}}, causes);
        FinishAllButton* finishAll = s.view->finishAllButton();
        QVERIFY(finishAll->isVisible());
        QCOMPARE(finishAll->text(), QString("✓ FINISH ALL"));
        QTest::mouseClick(finishAll, Qt::LeftButton);
        ConfirmDialog* dialog = s.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->question(), QString("Finish ALL incidents in progress?"));
        QTest::mouseClick(answer == "yes" ? dialog->yesButton() : dialog->cancelButton(),
                          Qt::LeftButton);
        // Toasts come some time after the click, so expected ones are waited for. The exact
        // compare further down then also catches a toast too many, or one after cancelling.
        if (!toasts.isEmpty())
            QTRY_COMPARE(s.f.toasts(), toasts);
        // After "cancel" the count is 2 from the start, so this passes at once; after "yes" with
        // causes it waits for the list to empty.
        QTRY_COMPARE(s.view->model().incidentCount(), left);
        QCOMPARE(s.bulkBodies(), bodies);
        QCOMPARE(s.f.toasts(), toasts);
        if (left == 0) {
            QCOMPARE(s.view->bodyMessage(), QString("No incidents in progress"));
            QCOMPARE(s.view->panelMessage(), QString("Select an incident in progress"));
        }
    }

    // Once on screen the page asks for the list in work and the causes together, outside its
    // own start: the causes go out while the list's answer is still on its way. The causes are
    // asked once; a page shown again asks only for the list.
    void startingAsksTheListAndTheCausesWithoutWaiting()
    {
        MonitoringFrame f(MonitoringFrame::Service::double_);
        f.double_.service().incidents().setCauses(dev::DemoIncidents::demoCauses());
        // Requests made while the frame was set up are dropped, so the counts below start from
        // zero.
        f.double_.server().clearReceived();
        const auto asked = [&](const char* path) {
            return f.double_.requestsTo(QStringLiteral("web/incidents/") + path).size();
        };
        // The 400 ms delay holds the list's answer back long enough to see the causes asked for
        // while the list is still loading.
        f.double_.server().enqueue(
            "GET", "/api/v1/web/incidents/status/work",
            dev::CannedReply::envelope(QJsonObject{{"content", QJsonArray{}}}).delayed(400));
        auto* view = new InWorkIncidentsView(*f.scope);
        f.show(view);
        QVERIFY(view->isStarted());
        QVERIFY(awaitUntil([&] { return asked("dictionary/causes") == 1; }));
        QCOMPARE(asked("status/work"), 1);
        QVERIFY(f.scope->read(inWorkIncidentsProvider).loading);
        QVERIFY(awaitUntil([&] { return !f.scope->read(inWorkIncidentsProvider).loading; }));

        delete view;
        f.show(new InWorkIncidentsView(*f.scope));
        QVERIFY(awaitUntil([&] { return asked("status/work") >= 2; }));
        // A request that must not come can't be waited for, so a wrong second one for the causes
        // is given 150 ms to show up.
        QTest::qWait(150);
        QCOMPARE(asked("dictionary/causes"), 1);
    }

    // A row picked opens its incident and brings the side panel back to the contact persons.
    void pickingARow()
    {
        InWorkPage s({{"w-1", 5}, {"w-2", 9}});
        UiChoicesNotifier& choices = s.f.scope->notifier(uiChoicesProvider);
        // Set to another tab first, so that "contacts" below can only come from the click.
        choices.setUiChoice(uichoice::monitoringActiveRight, QStringLiteral("activity"));

        s.clickRowOf("w-2");

        QCOMPARE(s.f.scope->read(inWorkIncidentsProvider).selectedId,
                 std::optional<QString>("w-2"));
        QCOMPARE(choices.readUiChoice<QString>(uichoice::monitoringActiveRight, {}),
                 QString("contacts"));
        const QModelIndex row = s.view->model().index(s.view->model().rowOf("w-2"), 0);
        QVERIFY(row.data(IncidentQueueModel::selectedRole).toBool());
        QVERIFY(s.view->panelMessage().isEmpty());
        QCOMPARE(s.view->incidentPanel()->incident().id, QString("w-2"));

        // The object's events close to their bar and open again, for the next incident too.
        ObjectEventsSection* events = s.view->incidentPanel()->objectEvents();
        QCOMPARE(events->arrowIcon(), QString("altArrowDown"));
        QTest::mouseClick(events->bar(), Qt::LeftButton);
        QCOMPARE(events->arrowIcon(), QString("altArrowUp"));
        // Closed, the section may be no taller than its bar, which is what takes the events off
        // the screen.
        QCOMPARE(events->maximumHeight(), ObjectEventsSection::kBarHeight);
        s.clickRowOf("w-1");
        QCOMPARE(s.view->incidentPanel()->incident().id, QString("w-1"));
        // The closed state has to outlast the change of incident, so it is read again from the
        // panel as it is after the second click.
        QVERIFY(!s.view->incidentPanel()->objectEvents()->expanded());
    }

    // The time in work counts from the incident's creation and runs long at 30 seconds.
    void theTimeRunsLongAtThirtySeconds()
    {
        // Created 29 seconds before the clock's now, one short of the limit. A single step makes
        // it 30, which already counts as long, and both the text and the role must follow at once.
        InWorkPage s({{"w-1", 29}});
        const QModelIndex time = s.view->model().index(0, IncidentQueueModel::timeColumn);
        QCOMPARE(time.data().toString(), QString("00:00:29"));
        QVERIFY(!time.data(IncidentQueueModel::longWaitRole).toBool());
        s.f.time->advanceSecond();
        QCOMPARE(time.data().toString(), QString("00:00:30"));
        QVERIFY(time.data(IncidentQueueModel::longWaitRole).toBool());
    }
};

ZT_WIDGET_TEST_MAIN(InWorkIncidentsViewTest)
#include "InWorkIncidentsViewTest.moc"
