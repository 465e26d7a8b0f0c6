/*
 * Walks one incident through the monitoring screen and through the service behind it, both living
 * in the same test process. A fixture builds the window, signs in and opens the alerts channel.
 * The test then alternates between mouse and key events on the widgets and direct reads of the
 * service's own records. Answers come back asynchronously, so steps that depend on them poll with
 * the QTRY macros before going on. The steps form a chain in which each needs the state the one
 * before left behind, so they can't be reordered.
 */
#include "api/live/AlertsProviders.h"
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/widgets/InWorkIncidentPanel.h"
#include "areas/monitoring/widgets/InWorkIncidentsView.h"
#include "areas/monitoring/widgets/IncidentCommandButton.h"
#include "areas/monitoring/widgets/IncidentCommandsPanel.h"
#include "areas/monitoring/widgets/IncidentCompletionPanel.h"
#include "areas/monitoring/widgets/IncidentHeader.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/IncidentResponderCard.h"
#include "areas/monitoring/widgets/IncidentSidePanel.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "areas/monitoring/widgets/QueueIncidentPanel.h"
#include "areas/monitoring/widgets/ResponderStatusSelector.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/ConsoleAreas.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DemoDeviceCommands.h"
#include "devserver/DemoService.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/ToolbarIconButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace zt;
using namespace zt::testing;

namespace incident_road_test {

// The alarm is a copy of an existing incident under this id, so its row can't be mistaken for the
// original's.
const QString kIncidentId = QStringLiteral("inc-live");

// The monitoring screen of a console signed in on the double, its alerts channel open, in a
// window of the size of a station's screen.
struct Station
{
    // The order matters: the scope is created from the overrides, the sign-in needs the scope, and
    // the screen is built when language and route are already set. English is required because the
    // test compares toast texts literally.
    Station()
    {
        QList<ProviderOverride> overrides = desktop.overrides();
        overrides << consoleAlertsHooksOverride(consoleAlertsDispatch())
                  << consoleAreas().routesOverride();
        scope = service.start(overrides);
        service.signIn(*scope, kOperator);
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        scope->read(routerProvider).go(QStringLiteral("/monitoring?tab=incidents"));
        window.resize(1366, 768);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        screen = new MonitoringScreen(*scope);
        column->addWidget(screen);
        window.show();
        // This only starts the connection; the test waits until the service counts one open
        // channel.
        scope->read(alertsSocketProvider).connectAlertsIfAllowed();
    }

    // The screen goes first, then whatever was queued with deleteLater is destroyed at once, while
    // the scope and the service still exist. Deleting the screen also takes it out of the window's
    // children, so the window doesn't delete it again.
    ~Station()
    {
        delete screen;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Null when the page shown is of another type, so callers verify the pointer before using it.
    template <class T> T* page() const { return dynamic_cast<T*>(screen->page()); }

    QStringList toasts() const
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            texts << toast->card()->text();
        return texts;
    }

    // The id must already be in the model: rowOf gives -1 for an unknown one, which leaves no cell
    // to click. Callers therefore wait for the row first. Scrolling comes before visualRect
    // because the click is aimed in viewport coordinates.
    void clickRow(IncidentQueueTable* table, const QString& id)
    {
        auto& model = static_cast<IncidentQueueModel&>(*table->model());
        const QModelIndex cell = model.index(model.rowOf(id), IncidentQueueModel::objectColumn);
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    }

    // Members are destroyed from the bottom up: the window before the scope, and the scope before
    // the service it was started from.
    FakeDesktop desktop;
    ServiceDouble service;
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
    MonitoringScreen* screen = nullptr;
};

} // namespace incident_road_test

using namespace incident_road_test;

// The operator's main road over real sockets: an alarm arrives on the alerts channel, is taken
// into work, its panels fill from the service, a responder's status is saved, a command is sent
// to its device and the incident is completed with a cause.
class IncidentRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    // The current texts are global. QTest runs this after a failed test too, so English doesn't
    // leak out.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void anAlarmIsTakenWorkedAndCompleted()
    {
        Station s;
        dev::DemoService& double_ = s.service.service();
        QTRY_COMPARE(double_.alerts().openCount(), 1);

        // The pharmacy's incident again, as a new alarm of the service.
        QJsonObject incident = *double_.incidents().incident(QStringLiteral("inc-2"));
        incident.insert(QStringLiteral("id"), kIncidentId);
        double_.incidents().addIncident(incident);
        // Changed after the record went to the service, so this line affects only the payload
        // pushed below.
        incident.insert(QStringLiteral("status"), QStringLiteral("NEW"));
        double_.alerts().push(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"type", "INCIDENT_CREATED"}, {"payload", incident}})
                .toJson(QJsonDocument::Compact)));

        // Into work with a click on its row and on the take button.
        auto* queue = s.page<IncidentQueueView>();
        QVERIFY(queue);
        QTRY_VERIFY(queue->model().rowOf(kIncidentId) >= 0);
        s.clickRow(queue->table(), kIncidentId);
        // The panel's id is compared too, since a panel alone doesn't prove that this incident is
        // the one shown.
        QTRY_VERIFY(queue->incidentPanel() && queue->incidentPanel()->incident().id == kIncidentId);
        QTest::mouseClick(queue->incidentPanel()->takeButton(), Qt::LeftButton);
        // The screen changes page by itself once the incident is taken; from here the test works
        // with the new page and leaves the queue alone.
        QTRY_COMPARE(s.screen->shownPage(), MonitoringScreen::Page::inWork);

        auto* inWork = s.page<InWorkIncidentsView>();
        QVERIFY(inWork);
        QTRY_VERIFY(inWork->model().rowOf(kIncidentId) >= 0);
        s.clickRow(inWork->table(), kIncidentId);
        QTRY_VERIFY(inWork->incidentPanel() &&
                    inWork->incidentPanel()->incident().id == kIncidentId);

        // The side panel fills from the service's contacts; a call's outcome is stored there.
        IncidentSidePanel* side = inWork->sidePanel();
        QTRY_VERIFY(!side->cards().isEmpty());
        ResponderStatusSelector* selector = side->cards().first()->selector();
        // Card and entry are both taken at position 0, so the check below relies on the two lists
        // having the same order.
        const QString contactId = side->entries().first().id;
        selector->setFocus();
        QTest::keyClick(selector, Qt::Key_Return);
        QVERIFY(selector->menu());
        selector->menu()->actions().first()->trigger();
        // Reads the service's own record, not the widget. Statuses are keyed by kind and id, so
        // the key is "contact:" followed by the entry's id.
        QTRY_COMPARE(Incident::fromJson(*double_.incidents().incident(kIncidentId))
                         .responderStatuses.value("contact:" + contactId),
                     QString("accepted"));

        // A command to the object's device from the header's dialog.
        QTest::mouseClick(inWork->incidentPanel()->header()->commandsButton(), Qt::LeftButton);
        const QList<IncidentCommandsPanel*> dialogs = childrenOf<IncidentCommandsPanel>(&s.window);
        QCOMPARE(dialogs.size(), 1);
        QTest::mouseClick(dialogs.first()->commandButtons().first(), Qt::LeftButton);
        QTRY_VERIFY(s.toasts().contains("Command sent."));
        // The calls are joined into one string, so a match anywhere in them is enough. The toast
        // was awaited first, so the command has been answered by now.
        QVERIFY(double_.deviceCommands().calls().join('\n').contains("n-20/time"));
        QTest::mouseClick(dialogs.first()->closeButton(), Qt::LeftButton);

        // Completed with a cause: it leaves the list in work, here and on the service.
        IncidentCompletionPanel* completion = side->completionPanel();
        // The pointer was read once above, so the panel must exist by then; only its causes are
        // waited for.
        QTRY_VERIFY(completion && completion->causeList()->count() > 0);
        completion->selectCause(QStringLiteral("7"));
        QTest::mouseClick(completion->finishButton(), Qt::LeftButton);
        QTRY_VERIFY(s.toasts().contains("Processing finished."));
        QTRY_COMPARE(inWork->model().rowOf(kIncidentId), -1);
        for (const QJsonObject& held : double_.incidents().inWorkIncidents())
            QVERIFY(held.value("id").toString() != kIncidentId);
    }
};

// The test class is declared in a .cpp file, so its generated .moc has to be included at the end.
ZT_WIDGET_TEST_MAIN(IncidentRoadTest)
#include "IncidentRoadTest.moc"
