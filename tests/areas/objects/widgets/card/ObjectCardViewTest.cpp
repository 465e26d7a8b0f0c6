/*
 * Drives the object card over a demo service and checks what an operator would see: the tab shown
 * and its highlighted button, the header, the monitoring switch, the equipment, the company
 * details, the photos and the frames sent to the alerts channel. CardFrame signs in, loads what
 * the card depends on and holds the window. A test takes a listed object, opens a card on it, acts
 * through buttons, keys or setObject(), and reads the outcome from the card, the providers or the
 * service's record of requests. Card and providers share the frame's scope, so a choice made
 * through a notifier reaches the card. Answers arrive through the event loop, so checks that
 * depend on them wait.
 */
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "api/live/AlertsProviders.h"
#include "api/live/AlertsSocket.h"
#include "app/LocaleNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceStatusReport.h"
#include "areas/devices/widgets/GroupListView.h"
#include "areas/devices/widgets/ObjectDeviceList.h"
#include "areas/objects/MonitoringLink.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectsKeys.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/ObjectCardDevices.h"
#include "areas/objects/teams/ObjectTeamsController.h"
#include "areas/objects/widgets/card/HubEquipmentView.h"
#include "areas/objects/widgets/card/ObjectCardHeader.h"
#include "areas/objects/widgets/card/ObjectCardTabButton.h"
#include "areas/objects/widgets/card/ObjectCardTabContent.h"
#include "areas/objects/widgets/card/ObjectStatusBadge.h"
#include "areas/objects/widgets/card/SecurityActionButton.h"
#include "areas/objects/widgets/card/SecurityCompanyCard.h"
#include "areas/objects/widgets/card/TabRowWheelScroll.h"
#include "areas/objects/widgets/list/LinkText.h"
#include "areas/objects/widgets/photos/ObjectPhotosPanel.h"
#include "areas/objects/widgets/rooms/RoomsPanel.h"
#include "areas/objects/widgets/teams/ObjectResponseTeamsPanel.h"
#include "devserver/DemoObjectPhotos.h"
#include "devserver/DemoObjects.h"
#include "kit/AlarmAccent.h"
#include "kit/SecurityStatusLook.h"

#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/SegmentedOptionButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeClipboard.h"
#include "support/FakeUrlOpener.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace cardview {

// The operator of the demo company signed in, in English, with the objects list loaded, the
// company's installer settings read (its installers' reach is narrowed) and a window to hold a
// card.
// Made before the session, which puts it in place.
struct WithOpener
{
    // Shared between the frame and the session's provider: a test reads from here the addresses
    // the card asked to open.
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
};

// Bases are constructed in the order written here, so the opener and clipboard exist by the time
// the session's overrides copy their pointers. With the two bases swapped, the overrides would
// read pointers not yet constructed. Destruction runs the other way: the window member goes first,
// then the session, then the fakes.
struct CardFrame : WithOpener, SignedIn
{
    explicit CardFrame(const QString& login = kOperator)
        : SignedIn(SignedInOptions{.login = login,
                                   .overrides = {urlOpenerProvider.overrideWithValue(opener),
                                                 clipboardProvider.overrideWithValue(clipboard)}})
    {
        // Set before any card exists, because the tests compare against English labels.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        QVERIFY(await(list().loadObjectsList()));
        scope->notifier(installerSettingsProvider);
        // A recorded request shows only that the service was asked. The short wait after it lets
        // the answer reach the notifier, which decides whether a device object's row has the
        // Engineers tab.
        QTRY_VERIFY(!service.requestsTo("company/installer-settings").isEmpty());
        QTest::qWait(20);
        window.resize(1280, 800);
        window.show();
    }
    ~CardFrame()
    {
        // Cards hold a reference to the scope and a callback into this frame, so they are deleted
        // here, while both are still whole. Only direct children are collected: each takes its own
        // children with it, and a recursive search would list those too and delete them twice.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // Objects handed to deleteLater() would otherwise wait for an event loop and could outlive
        // the session they use. This carries out those deletions now.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The current texts belong to the whole process, not to the scope, so the English set by
        // this frame has to be taken back before the next test.
        setCurrentTexts(AppTextsRu);
    }

    // The notifier of this session's scope, the same one the card reads through the scope it is
    // given.
    ObjectsListNotifier& list() { return scope->notifier(objectsListProvider); }

    // Returns a copy, so a test may change the name, device id or link without touching the list.
    // The list must be loaded already; an unknown id ends the whole test program, since nothing
    // after it could be meaningful.
    MonitoredObject listed(const QString& id)
    {
        for (const MonitoredObject& item : list().state().items) {
            if (item.id == id)
                return item;
        }
        qFatal("the demo list has no object %s", qPrintable(id));
    }
    // The first listed object the rule takes.
    template <class Rule> MonitoredObject firstListed(Rule rule)
    {
        for (const MonitoredObject& item : list().state().items) {
            if (rule(item))
                return item;
        }
        qFatal("the demo list has no such object");
    }

    // The window owns the card, so a test may leave it to the frame's destructor or delete it
    // early to play a closed card. The window has no layout, which is why the card is sized by
    // hand. Events are processed before returning, so the caller finds the card shown and laid
    // out.
    ObjectCardView* open(const MonitoredObject& object)
    {
        auto* card = new ObjectCardView(
            *scope, object, [this] { ++backs; }, &window);
        card->resize(window.size());
        card->show();
        QApplication::processEvents();
        return card;
    }

    // Read from the window and not from the card, so the texts can still be checked after the card
    // is deleted. Earlier toasts that are still up are included: after two successful switches the
    // list holds two entries.
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    // Labels in the order of the row, so a comparison checks the order of the tabs as well as
    // their presence.
    static QStringList buttonLabels(const ObjectCardView& card)
    {
        QStringList labels;
        for (const ObjectCardTabButton* button : card.tabButtons())
            labels << button->labelText();
        return labels;
    }
    // Gives every highlighted position instead of one, so a test can tell an empty list, where no
    // button is highlighted, from {0}, and would also notice two highlighted at once.
    static QList<int> highlighted(const ObjectCardView& card)
    {
        QList<int> chosen;
        for (int i = 0; i < card.tabButtons().size(); ++i) {
            if (card.tabButtons().at(i)->isSelected())
                chosen << i;
        }
        return chosen;
    }

    // A member of the frame, so it is destroyed before the session base whose scope its cards use.
    QWidget window;
    // Counts the calls of the back callback that open() gives to the card.
    int backs = 0;
};

// Takes the object by value and gives it a new link instead of editing the old one: the link is
// held by a shared pointer, so an edit in place could show in the listed object too.
MonitoredObject withCompanyLink(MonitoredObject object, const QString& state,
                                MonitoringCompany company)
{
    auto link = std::make_shared<MonitoringLink>();
    link->state = state;
    link->company = std::move(company);
    object.monitoring = link;
    return object;
}

// Fills each field the company tab prints, with two regions and two console phones so that joining
// and repeating can be seen. The expected texts of theCompanyTabFollowsTheLink spell these values
// out, so the two must change together.
MonitoringCompany demoCompany()
{
    MonitoringCompany company;
    company.name = "Zorvel Security";
    company.fullName = "Zorvel Security LLP";
    company.logoUrl = "/files/company-logos/zorvel.png";
    company.serviceRegions = {"Almaty", "Almaty region"};
    company.pcnPhones = {"+7 727 300 10 10", "+7 701 300 10 10"};
    company.contactPhone = "+7 727 300 10 00";
    company.website = "https://zorvel.test";
    company.email = "pcn@zorvel.test";
    company.address = "Abay 10";
    return company;
}

} // namespace cardview

using namespace cardview;

// A test that needs a session makes its own CardFrame, and so does each data row, so a refusal or
// a setting put into the service in one does not carry over to the next. The two tests on the
// wheel arithmetic and the segment chips need no session and run without a frame.
class ObjectCardViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each kind opens with its own tabs; this company narrows its installers' reach, so a device
    // object lists its engineers.
    void theTabRowFollowsTheKind_data()
    {
        // Other tests choose tabs by position in these rows, counted from 0. In the hub's row 3 is
        // Security companies and 5 is Events; in the device object's row 2 is Security companies,
        // 3 is Photos and 14 is Services. Moving a tab here means checking those numbers too.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("hub") << "h-10"
                             << QStringList{
                                    "Control",  "Equipment", "About",   "Security companies",
                                    "Photos",   "Events",    "History", "Notes",
                                    "Overview", "Users",     "Zones",   "Groups",
                                    "Commands", "Services"};
        QTest::newRow("noda") << "n-20"
                              << QStringList{
                                     "Control",         "About",         "Security companies",
                                     "Photos",          "Events",        "Notes",
                                     "Contact persons", "Response team", "Users",
                                     "Zones",           "Groups",        "Commands",
                                     "Engineers",       "Client users",  "Services"};
        QTest::newRow("virtual") << "v-21" << QStringList{"About",  "Security companies",
                                                          "Photos", "Events",
                                                          "Notes",  "Response team",
                                                          "Zones",  "Services"};
    }
    void theTabRowFollowsTheKind()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, labels);
        CardFrame frame;
        ObjectCardView* card = frame.open(frame.listed(id));
        QCOMPARE(CardFrame::buttonLabels(*card), labels);
        // Nothing has been chosen for the object, so the first button is both shown and
        // highlighted, unlike the case of a remembered index that does not fit.
        QCOMPARE(CardFrame::highlighted(*card), QList<int>{0});
    }

    // While every object is reachable (until the settings load, or by the company's choice) the
    // engineers tab is gone, and an index that pointed past the shorter row shows the first tab
    // with no button highlighted.
    void anIndexBeyondTheRowShowsTheFirstTab()
    {
        CardFrame frame;
        const MonitoredObject pharmacy = frame.listed("n-20");
        // The device object has 15 tabs while Engineers is among them, so 14 is the last one,
        // Services. It is stored before the card opens, as if remembered from earlier.
        chooseObjectCardTab(frame.scope->notifier(uiChoicesProvider), "n-20", 14);
        ObjectCardView* card = frame.open(pharmacy);
        QCOMPARE(card->shownKind(), ObjectTabKind::services);
        // Changes the setting on the service's side only; the card learns of it through the reload
        // that follows, with no setObject() call. Without Engineers the row has 14 tabs, positions
        // 0 to 13, and the remembered 14 falls just outside.
        frame.service.service().area<dev::DemoInstallerSettings>().setAllObjectsAccess("c-100",
                                                                                       true);
        QVERIFY(await(frame.scope->notifier(installerSettingsProvider).loadInstallerSettings()));
        QCOMPARE(card->tabs().size(), 14);
        QVERIFY(!CardFrame::buttonLabels(*card).contains("Engineers"));
        QCOMPARE(card->shownKind(), ObjectTabKind::control);
        // The highlight follows the remembered index and not the tab shown in its place, so
        // Control is open here with no button marked.
        QCOMPARE(CardFrame::highlighted(*card), QList<int>{});
    }

    // Bad remembered indexes, whatever they are, show the first tab.
    void aBadRememberedIndexShowsTheFirstTab_data()
    {
        // One value on each side of the range: a virtual object has eight tabs, so only 0 to 7
        // point at one.
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        QTest::newRow("huge") << 1'000'000;
    }
    void aBadRememberedIndexShowsTheFirstTab()
    {
        QFETCH(int, index);
        CardFrame frame;
        chooseObjectCardTab(frame.scope->notifier(uiChoicesProvider), "v-21", index);
        ObjectCardView* card = frame.open(frame.listed("v-21"));
        // A virtual object has no Control tab, so its first tab is About.
        QCOMPARE(card->shownKind(), ObjectTabKind::about);
        QCOMPARE(CardFrame::highlighted(*card), QList<int>{});
    }

    // The tab is remembered for the last object it was chosen on: another object opens on its
    // first tab, and the first object, opened again, on its chosen one.
    void theChosenTabBelongsToItsObject()
    {
        CardFrame frame;
        ObjectCardView* card = frame.open(frame.listed("h-10"));
        // Position 5 of the hub's row is Events, whose kind is logs.
        card->tabButtons().at(5)->press();
        QCOMPARE(card->shownKind(), ObjectTabKind::logs);
        QCOMPARE(CardFrame::highlighted(*card), QList<int>{5});
        // The same card is moved to another object, so the tab has to be worked out again for it
        // and not carried over from the hub.
        card->setObject(frame.listed("n-20"));
        QCOMPARE(card->shownKind(), ObjectTabKind::control);
        QCOMPARE(CardFrame::highlighted(*card), QList<int>{0});
        card->setObject(frame.listed("h-10"));
        QCOMPARE(card->shownKind(), ObjectTabKind::logs);
        // Showing the device object in between did not take over the stored owner: the owner
        // changes when a tab is chosen, not when an object is opened.
        QCOMPARE(frame.scope->notifier(uiChoicesProvider)
                     .readUiChoice(uichoice::objectDetailOwner, QString()),
                 "h-10");
    }

    // A tab chosen from the keyboard opens and keeps the focus on its button.
    void aTabIsChosenFromTheKeyboard()
    {
        CardFrame frame;
        // A widget gets the keyboard focus only in an active window, and activation may take a
        // while to arrive, hence the wait for the focus before the key is sent.
        frame.window.activateWindow();
        ObjectCardView* card = frame.open(frame.listed("h-10"));
        card->tabButtons().at(3)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(card->tabButtons().at(3)->hasFocus());
        QTest::keyClick(card->tabButtons().at(3), Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(card->shownKind(), ObjectTabKind::securityCompany);
        // The button is looked up again after the tab has changed: if opening a tab replaced the
        // buttons or moved the focus into the content, a keyboard user would lose their place in
        // the row.
        QVERIFY(card->tabButtons().at(3)->hasFocus());
    }

    // The badge opens the control tab where there is one; a virtual object has none, so its
    // badge is inert and says only its status.
    void theBadgeOpensTheControlTabWhereThereIsOne()
    {
        CardFrame frame;
        ObjectCardView* card = frame.open(frame.listed("n-20"));
        // Position 3 of a device object's row is Photos. The card has to leave Control first, or
        // the press on the badge would have nothing to change.
        card->chooseTab(3);
        QVERIFY(card->header()->badge()->isPressable());
        QVERIFY(card->header()->badge()->tooltipText().endsWith(" · Control"));
        card->header()->badge()->press();
        QCOMPARE(card->shownKind(), ObjectTabKind::control);
        // The same badge is given a new object, so it must lose both its press and the tab's name
        // in its tooltip, not only start without them on a new card.
        card->setObject(frame.listed("v-21"));
        QVERIFY(!card->header()->badge()->isPressable());
        QVERIFY(!card->header()->badge()->tooltipText().contains("Control"));
    }

    // The switch is offered only for a hub with a device id, and not to a read-only operator.
    void onlyAHubWithADeviceIdHasTheMonitoringSwitch_data()
    {
        // The id picks the listed object and techId then replaces its device id, so kind and
        // device id vary separately. The device object and the virtual object both carry a filled
        // device id: what denies them the switch is their kind, not a missing id.
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("the bank's hub") << kOperator << "h-10"
                                        << "h-10" << true;
        QTest::newRow("a hub without its device") << kOperator << "h-10"
                                                  << "" << false;
        QTest::newRow("a device object") << kOperator << "n-20"
                                         << "n-20" << false;
        QTest::newRow("a virtual object") << kOperator << "v-21"
                                          << "n-20" << false;
        // Stopping monitoring silences the object's alarms: not for one who may only watch.
        QTest::newRow("the bank's hub for a read-only operator") << kReadonlyOperator << "h-10"
                                                                 << "h-10" << false;
    }
    void onlyAHubWithADeviceIdHasTheMonitoringSwitch()
    {
        QFETCH(QString, login);
        QFETCH(QString, id);
        QFETCH(QString, techId);
        QFETCH(bool, shown);
        CardFrame frame(login);
        MonitoredObject object = frame.listed(id);
        object.techId = techId;
        ObjectCardView* card = frame.open(object);
        // Where the switch is not offered the header has no button at all: the getter gives null,
        // not a hidden or disabled one.
        QCOMPARE(card->header()->monitoringButton() != nullptr, shown);
    }

    // The header names the object, or "Unnamed", over its status in the status colour; a
    // sleeping object is asleep before anything else.
    void theHeaderNamesTheObjectAndItsStatus()
    {
        CardFrame frame;
        MonitoredObject bank = frame.listed("h-10");
        ObjectCardView* card = frame.open(bank);
        QCOMPARE(card->header()->nameText(), "Central bank");
        QCOMPARE(card->header()->statusText(), securityStatusLabel(SecurityStatusView::armed));
        QCOMPARE(card->header()->statusColour(),
                 colourAt(securityStatusColour(SecurityStatusView::armed)));
        // Two spaces, not an empty text: a name made only of blanks counts as no name.
        bank.name = "  ";
        // Only the name and this value change, and the rest of the copy still describes an armed
        // hub. The status therefore turns to sleep because sleep is looked at first, not because
        // the arming is gone.
        bank.raw.insert("sleepUntil", "2030-01-01T00:00:00Z");
        card->setObject(bank);
        QCOMPARE(card->header()->nameText(), "Unnamed");
        QCOMPARE(card->header()->statusText(), securityStatusLabel(SecurityStatusView::sleep));
        card->header()->backButton()->press();
        QCOMPARE(frame.backs, 1);
    }

    // "Remove from monitoring" takes the hub off and the same button then reads "Resume
    // monitoring"; and back again.
    void theMonitoringSwitchChangesTheObject()
    {
        CardFrame frame;
        frame.list().selectObject(frame.listed("h-10"));
        ObjectCardView* card = frame.open(frame.listed("h-10"));
        QCOMPARE(card->header()->monitoringButton()->labelText(), "Remove from monitoring");
        QVERIFY(card->header()->monitoringButton()->isRed());
        card->header()->monitoringButton()->press();
        // Waits for the toast and then checks the object at once, so the card must have taken the
        // new state by the time it says "Done.".
        QTRY_COMPARE(frame.toasts(), QStringList{"Done."});
        QVERIFY(!card->object().onMonitoring);
        QCOMPARE(card->header()->monitoringButton()->labelText(), "Resume monitoring");
        QVERIFY(!card->header()->monitoringButton()->isRed());
        card->header()->monitoringButton()->press();
        // The first toast is still up, so the second success is seen by the count. The label is
        // waited for separately.
        QTRY_COMPARE(frame.toasts().size(), 2);
        QTRY_COMPARE(card->header()->monitoringButton()->labelText(), "Remove from monitoring");
    }

    // A refusal says "The action failed." and changes nothing; a card closed before the answer
    // says nothing at all.
    void aRefusalFailsAndAClosedCardSaysNothing()
    {
        CardFrame frame;
        // The service's own message is "Access denied", yet the toast expected below is the card's
        // general one: the reason sent by the service is not shown to the operator.
        frame.service.service().area<dev::DemoObjects>().monitoring().setRefusal(
            CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403));
        frame.list().selectObject(frame.listed("h-10"));
        ObjectCardView* card = frame.open(frame.listed("h-10"));
        card->switchMonitoring();
        QTRY_COMPARE(frame.toasts(), QStringList{"The action failed."});
        QVERIFY(card->object().onMonitoring);
        // Replaces the refusal with an answer held back for 200 ms, which leaves time to delete
        // the card while its request is still under way.
        frame.service.service().area<dev::DemoObjects>().monitoring().setRefusal(
            CannedReply::envelope(QJsonValue::Null).delayed(200));
        card->switchMonitoring();
        delete card;
        // Twice the delay of the answer, so it has come by now. The list still holds only the
        // toast of the first refusal, which shows that the late answer reached no deleted card and
        // added no message.
        QTest::qWait(400);
        QCOMPARE(frame.toasts(), QStringList{"The action failed."});
    }

    // The wheel over the tab row scrolls it sideways, and stops at either end.
    void theWheelScrollsTheTabRowSideways()
    {
        CardFrame frame;
        // Narrow enough that the 15 tabs of a device object do not fit; the check on the bar's
        // maximum confirms there is something to scroll.
        frame.window.resize(700, 600);
        ObjectCardView* card = frame.open(frame.listed("n-20"));
        card->resize(700, 600);
        QApplication::processEvents();
        QScrollBar* bar = card->tabRow()->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QWidget* viewport = card->tabRow()->viewport();
        // Sends the event to the viewport, where a scroll area receives its wheel events. The
        // pixel delta is left empty, as with an ordinary mouse wheel, so the row has to go by the
        // angle.
        const auto turn = [viewport](QPoint angle) {
            QWheelEvent wheel(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(),
                              angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        };
        // A turn of -120 moves the row 120 pixels to the right, or as far as the bar goes if less
        // is hidden.
        turn(QPoint(0, -120));
        QCOMPARE(bar->value(), std::min(120, bar->maximum()));
        // Fifty turns ask for 6000 pixels, far beyond the row's end, so the value has to stop at
        // the maximum; the same number the other way has to stop at 0.
        for (int i = 0; i < 50; ++i)
            turn(QPoint(0, -120));
        QCOMPARE(bar->value(), bar->maximum());
        for (int i = 0; i < 50; ++i)
            turn(QPoint(0, 120));
        QCOMPARE(bar->value(), 0);
    }

    void theLargerDeltaMovesTheRow_data()
    {
        // The delta with the larger absolute value is added to the offset and the sum is held
        // within the limits. From 10, (-30, 20) takes -30, gives -20 and stops at 0; from 100, the
        // tie (-30, 30) takes the vertical 30 and gives 130; from 190, 500 gives 690 and stops at
        // 200. A positive delta moves forward here, the opposite sign to the wheel's angle in the
        // test above.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<int>("next");
        QTest::newRow("vertical") << 10 << QPoint(0, 40) << 50;
        QTest::newRow("horizontal wins") << 10 << QPoint(-30, 20) << 0;
        QTest::newRow("a tie takes the vertical") << 100 << QPoint(-30, 30) << 130;
        QTest::newRow("clamped at the end") << 190 << QPoint(0, 500) << 200;
        QTest::newRow("clamped at the start") << 5 << QPoint(0, -500) << 0;
    }
    void theLargerDeltaMovesTheRow()
    {
        QFETCH(int, offset);
        QFETCH(QPoint, delta);
        QFETCH(int, next);
        // 0 and 200 are the two ends the offset may not pass, in the place of a scroll bar's
        // minimum and maximum.
        QCOMPARE(sidewaysWheelOffset(offset, delta, 0, 200), next);
    }

    // The switch's chips in the order given, the chosen one in the accent colour; a tap, or
    // Space on the focused chip, tells its key.
    void theSegmentChips_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("ru") << int(AppLocale::ru) << QStringList{"Устройства", "Комнаты", "Группы"};
        QTest::newRow("kk") << int(AppLocale::kk)
                            << QStringList{"Құрылғылар", "Бөлмелер", "Топтар"};
        QTest::newRow("en") << int(AppLocale::en) << QStringList{"Devices", "Rooms", "Groups"};
    }
    void theSegmentChips()
    {
        QFETCH(int, locale);
        QFETCH(QStringList, labels);
        // The chips take their labels when they are made, so the language has to be in place
        // before the constructor runs.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QStringList told;
        EquipmentSegmentSwitch chips(EquipmentSegmentSwitch::hubSegments(), "rooms",
                                     [&told](const QString& key) { told.append(key); });
        // Put back before the first check, because a failed check returns from the test at once
        // and would leave its language to the tests after it. The chips keep the labels they were
        // made with.
        setCurrentTexts(AppTextsRu);
        QStringList shown;
        for (EquipmentSegmentChip* chip : chips.options())
            shown.append(chip->label());
        QCOMPARE(shown, labels);
        const QColor accent = colourAt(accentColour());
        QVERIFY(chips.options().at(1)->isSelected());
        QCOMPARE(chips.options().at(1)->labelColour(), accent);
        QCOMPARE(chips.options().at(1)->borderColour(), accent);
        QVERIFY(!chips.options().at(0)->isSelected());
        QVERIFY(chips.options().at(0)->labelColour() != accent);
        QVERIFY(chips.options().at(0)->borderColour() != accent);
        // Pressed out of row order, so the list shows which chip told which key. It also shows
        // that the initial choice, "rooms", is not reported to the callback. The keys stay the
        // same in every language.
        chips.options().at(2)->press();
        QTest::keyClick(chips.options().at(0), Qt::Key_Space);
        QCOMPARE(told, (QStringList{"groups", "devices"}));
    }

    // The equipment segment is remembered for every hub.
    void theEquipmentSegmentIsRemembered()
    {
        CardFrame frame;
        // Needs a hub whose row carries groups, so that the groups segment has something to list;
        // h-10 has none, as the next test shows.
        const MonitoredObject hub = frame.firstListed([](const MonitoredObject& item) {
            return item.type == MonitoredObjectType::hub && item.raw.contains("groups");
        });
        auto* view = new HubEquipmentView(*frame.scope, hub, &frame.window);
        QCOMPARE(view->segment(), "devices");
        QVERIFY(dynamic_cast<ObjectDeviceList*>(view->content()));
        view->chooseSegment("groups");
        QVERIFY(dynamic_cast<GroupListView*>(view->content()));
        // A second view over the same scope, with no segment given to it: it can know of "groups"
        // only from the stored choice. The first view is still alive, and the window owns both.
        auto* again = new HubEquipmentView(*frame.scope, hub, &frame.window);
        QCOMPARE(again->segment(), "groups");
        QVERIFY(again->segmentSwitch()->options().at(2)->isSelected());
        again->chooseSegment("rooms");
        QVERIFY(dynamic_cast<RoomsPanel*>(again->content()));
        // The cast needs no check of its own, since the line before has just proved the type and
        // would have ended the test otherwise.
        QVERIFY(!static_cast<RoomsPanel*>(again->content())->shownNames().isEmpty());
    }

    // A hub without groups says so.
    void aHubWithoutGroupsSaysSo()
    {
        CardFrame frame;
        // Stored before the view is made, so the view opens on the groups segment directly,
        // without a press on the switch.
        frame.scope->notifier(uiChoicesProvider)
            .setUiChoice(uichoice::objectDetailEquipment, QStringLiteral("groups"));
        auto* view = new HubEquipmentView(*frame.scope, frame.listed("h-10"), &frame.window);
        auto* groups = dynamic_cast<GroupListView*>(view->content());
        QVERIFY(groups);
        QVERIFY(groups->showsEmptyText());
    }

    // The company tab shows the company for every link state but "NONE"; an unknown state
    // leaves the state row empty.
    void theCompanyTabFollowsTheLink_data()
    {
        // Two things decide whether the tab shows a company: the state must not be "NONE" and the
        // link must have a company. The last two rows break one condition each. "SUSPENDED" meets
        // both but has no text, so the company is shown with an empty state. The two states for
        // removal and deletion share one text.
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("withCompany");
        QTest::addColumn<bool>("serviced");
        QTest::addColumn<QString>("stateText");
        QTest::newRow("active") << "ACTIVE" << true << true << "Active monitoring";
        QTest::newRow("pending approval")
            << "PENDING_APPROVAL" << true << true << "Pending confirmation";
        QTest::newRow("pending removal") << "PENDING_REMOVAL" << true << true << "Pending removal";
        QTest::newRow("pending deletion")
            << "PENDING_DELETION" << true << true << "Pending removal";
        QTest::newRow("a state added later") << "SUSPENDED" << true << true << "";
        QTest::newRow("none, even with a company") << "NONE" << true << false << "";
        QTest::newRow("a link without a company") << "ACTIVE" << false << false << "";
    }
    void theCompanyTabFollowsTheLink()
    {
        QFETCH(QString, state);
        QFETCH(bool, withCompany);
        QFETCH(bool, serviced);
        QFETCH(QString, stateText);
        CardFrame frame;
        MonitoredObject object = withCompanyLink(frame.listed("n-20"), state, demoCompany());
        // A new link that is never given a company, in place of the one made above; only its state
        // is carried over.
        if (!withCompany) {
            auto link = std::make_shared<MonitoringLink>();
            link->state = state;
            object.monitoring = link;
        }
        // Made on the stack after the frame, so it is destroyed before the scope it refers to.
        SecurityCompanyCard card(*frame.scope, object);
        QCOMPARE(card.notServiced() != nullptr, !serviced);
        if (!serviced) {
            QCOMPARE(labelPlainText(*card.notServiced()),
                     "The object is not serviced by a security company");
            return;
        }
        QCOMPARE(card.titleText(), "Zorvel Security");
        QCOMPARE(card.stateText(), stateText);
        // The texts are compared in the order they are shown: the regions joined into one line,
        // each console phone on a line of its own under its heading, and each contact after its
        // label. The state comes last, and when it is empty it adds no entry at all, not a blank
        // one.
        QStringList expected{
            "Zorvel Security",  "Almaty, Almaty region", "Abay 10",       "CMS security console",
            "+7 727 300 10 10", "+7 701 300 10 10",      "Company phone", "+7 727 300 10 00",
            "Company website",  "https://zorvel.test",   "Email",         "pcn@zorvel.test"};
        if (!stateText.isEmpty())
            expected << stateText;
        QCOMPARE(card.shownTexts(), expected);
    }

    // Every link goes through the opener, which opens web, telephone and mail addresses only;
    // a website without a scheme gets none added and opens nothing.
    void theCompanyLinksGoThroughTheOpener_data()
    {
        // The opened addresses follow the order of the links: phone, website, mail. A website that
        // is refused is simply missing from the list, while the phone and mail around it still
        // open. The short "+7" shows that the number itself is not judged: it becomes "tel:+7".
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("ordinary") << "https://zorvel.test"
                                  << "+77273001000"
                                  << "pcn@zorvel.test"
                                  << QStringList{"tel:+77273001000", "https://zorvel.test",
                                                 "mailto:pcn@zorvel.test"};
        QTest::newRow("no scheme") << "zorvel.test"
                                   << "+7"
                                   << "a@b.test" << QStringList{"tel:+7", "mailto:a@b.test"};
        QTest::newRow("a script") << "javascript:alert(1)"
                                  << "+7"
                                  << "a@b.test" << QStringList{"tel:+7", "mailto:a@b.test"};
        QTest::newRow("a file") << "file:///"
                                << "+7"
                                << "a@b.test" << QStringList{"tel:+7", "mailto:a@b.test"};
    }
    void theCompanyLinksGoThroughTheOpener()
    {
        QFETCH(QString, website);
        QFETCH(QString, phone);
        QFETCH(QString, email);
        QFETCH(QStringList, opened);
        CardFrame frame;
        // Only the name and the three fields under test are filled, so no console phone adds a
        // link of its own to the result.
        MonitoringCompany company;
        company.name = "Zorvel Security";
        company.contactPhone = phone;
        company.website = website;
        company.email = email;
        SecurityCompanyCard card(*frame.scope,
                                 withCompanyLink(frame.listed("n-20"), "ACTIVE", company));
        // Presses all the links, the refused ones included; what counts is what the opener
        // recorded.
        for (LinkText* link : card.links())
            link->press();
        QStringList reached;
        for (const QUrl& url : frame.opener->opened)
            reached << url.toString();
        QCOMPARE(reached, opened);
    }

    // The logo loads through the image loader from the service; anything it will not load, or
    // an empty address, leaves the shield.
    void theLogoLoadsFromTheServiceOrLeavesTheShield_data()
    {
        // Only the first address is a path on the service and gives a picture. The others, which
        // name a local file, inline data or plain http on another host, must end at the fallback,
        // the same as an empty one.
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("showing");
        QTest::newRow("the service's logo")
            << "/files/company-logos/zorvel.png" << int(ApiImage::Showing::raster);
        QTest::newRow("empty") << "" << int(ApiImage::Showing::fallback);
        QTest::newRow("a local file") << "file:///etc/passwd" << int(ApiImage::Showing::fallback);
        QTest::newRow("a data text")
            << "data:image/png;base64,AAAA" << int(ApiImage::Showing::fallback);
        QTest::newRow("plain http to a remote host")
            << "http://logo.example.com/l.png" << int(ApiImage::Showing::fallback);
    }
    void theLogoLoadsFromTheServiceOrLeavesTheShield()
    {
        QFETCH(QString, url);
        QFETCH(int, showing);
        CardFrame frame;
        MonitoringCompany company = demoCompany();
        company.logoUrl = url;
        SecurityCompanyCard card(*frame.scope,
                                 withCompanyLink(frame.listed("n-20"), "ACTIVE", company));
        // What is showing can be judged only once loading has ended, with a picture or without
        // one.
        QTRY_VERIFY(!card.logo()->isLoading());
        QCOMPARE(int(card.logo()->showing()), showing);
        // Showing the fallback is not enough: the local path must not have been turned into a
        // request to the service either.
        for (const dev::ReceivedRequest& request : frame.service.server().received())
            QVERIFY2(!request.path.contains("passwd"), qPrintable(request.path));
    }

    // The overview follows the device chosen on the card.
    void theOverviewShowsTheChosenDevice()
    {
        CardFrame frame;
        ObjectCardView* card = frame.open(frame.listed("n-20"));
        card->chooseTab(0);
        // A device object is its own only device: the card lists it and chooses it, and this waits
        // until that has happened.
        QTRY_COMPARE(frame.scope->read(deviceCardProvider).selectedId,
                     std::optional<QString>("n-20"));
        // Built apart from the card but over the same scope, so what it shows can come only from
        // the shared device state and not from the card itself.
        SelectedDeviceOverview overview(*frame.scope);
        overview.ensureStarted();
        QVERIFY(overview.showsDevice());
        QCOMPARE(overview.shownDeviceId(), "n-20");
        // An id that is not among the listed devices is still a choice, but there is nothing to
        // show for it, so the overview goes back to showing no device.
        frame.scope->notifier(deviceCardProvider).selectDevice("unlisted");
        QVERIFY(!overview.showsDevice());
    }

    // Over the double's alerts socket: the card subscribes a device object when it opens,
    // unsubscribes it before it subscribes the next one, and unsubscribes what it shows (a hub
    // and the devices it listed) when it closes.
    void theCardsFramesReachTheChannelInOrder()
    {
        CardFrame frame;
        AlertsSocket& socket = frame.scope->read(alertsSocketProvider);
        // The channel has to be open before the card is, and what was received while connecting is
        // cleared, so the lists below begin with the card's own frames.
        await(socket.connectAlertsSocket());
        QVERIFY(socket.isOpen());
        frame.service.service().alerts().clearReceived();
        // Reads everything received since the clearing, so each expected list contains the one
        // before it. The ending matches both the SUBSCRIBE and the UNSUBSCRIBE type; other
        // messages are left out, and each match becomes "type id".
        const auto frames = [&frame] {
            QStringList shown;
            for (const QString& text : frame.service.service().alerts().received()) {
                const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
                const QString type = message.value("type").toString();
                if (type.endsWith("SUBSCRIBE_NODA_DEVICE"))
                    shown << type + ' ' + message.value("deviceId").toString();
            }
            return shown;
        };
        ObjectCardView* card = frame.open(frame.listed("n-20"));
        QTRY_COMPARE(frames(), QStringList{"SUBSCRIBE_NODA_DEVICE n-20"});
        card->setObject(frame.listed("h-10"));
        // Leaving the device object adds its unsubscribing, but the hub adds no subscribing of its
        // own: only a device object is subscribed by the card.
        QTRY_COMPARE(frames(),
                     (QStringList{"SUBSCRIBE_NODA_DEVICE n-20", "UNSUBSCRIBE_NODA_DEVICE n-20"}));
        // The hub's devices come from the hub; the card forgets them too when it closes.
        QTRY_COMPARE(frame.scope->read(deviceCardProvider).items.size(), 2);
        // Deleted only once both of the hub's devices are listed, since the card unsubscribes what
        // it knows at that moment. Expected are the hub first and then d-11 and d-12.
        delete card;
        QTRY_COMPARE(frames(),
                     (QStringList{"SUBSCRIBE_NODA_DEVICE n-20", "UNSUBSCRIBE_NODA_DEVICE n-20",
                                  "UNSUBSCRIBE_NODA_DEVICE h-10", "UNSUBSCRIBE_NODA_DEVICE d-11",
                                  "UNSUBSCRIBE_NODA_DEVICE d-12"}));
    }

    // The periodic reload hands the card a fresh copy of its object every half minute: while
    // the copy shows the same, the tab keeps what it shows (a chosen device, a typed search);
    // a change builds it again, and the header always shows the copy.
    void aFresherCopyKeepsTheTabUntilItShowsSomethingElse()
    {
        CardFrame frame;
        // A device object with a link, so that its Security companies tab, position 2 in its row,
        // has a company link to compare between copies.
        const MonitoredObject linked = frame.firstListed([](const MonitoredObject& item) {
            return item.type == MonitoredObjectType::noda && item.monitoring;
        });
        ObjectCardView* card = frame.open(linked);
        card->chooseTab(2);
        QCOMPARE(card->shownKind(), ObjectTabKind::securityCompany);
        // The address of the content widget tells whether the tab was kept or built again: the
        // same widget means that whatever the operator had open in it is still there.
        const QWidget* shown = card->content();
        QVERIFY(await(frame.list().reloadObjectsList()));
        MonitoredObject copy = frame.listed(linked.id);
        // The reload makes a new link object with the same contents. The card must therefore
        // compare what the links say and not their pointers, or each reload would look like a
        // change and rebuild the tab.
        QVERIFY(copy.monitoring != card->object().monitoring);
        card->setObject(copy);
        QCOMPARE(card->content(), shown);
        copy.name = "Pharmacy, renamed";
        card->setObject(copy);
        QVERIFY(card->content() != shown);
        QCOMPARE(card->header()->nameText(), "Pharmacy, renamed");
    }

    // A hub's photos come in its row: the list's reload hands the card a copy with the new
    // photos, and the same photos tab shows them without asking the service for a list.
    void theHubsPhotosFollowItsRow()
    {
        CardFrame frame;
        const MonitoredObject bank = frame.listed("h-10");
        // The position is looked up by kind, so this test does not depend on where Photos stands
        // in the row; -1 remains if the row has no such tab, and the check below reports it.
        const QList<ObjectCardTab> tabs = visibleTabs(bank.type, false);
        int position = -1;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::photos)
                position = i;
        }
        QVERIFY(position >= 0);
        chooseObjectCardTab(frame.scope->notifier(uiChoicesProvider), bank.id, position);
        ObjectCardView* card = frame.open(bank);
        auto* panel = dynamic_cast<ObjectPhotosPanel*>(card->content());
        QVERIFY(panel);
        QTRY_VERIFY(!panel->isLoading());
        QVERIFY(panel->photos().isEmpty());
        // Adds the photo on the service's side, under the hub's device id; the card knows nothing
        // of it until the reloaded row is handed over.
        frame.service.service().area<dev::DemoObjectPhotos>().setList(
            "hub/" + bank.techId + "/photos",
            QJsonArray{QJsonObject{{"url", dev::DemoObjectPhotos::photoAddress("bank-scheme")},
                                   {"type", "SCHEME"},
                                   {"name", "Vault plan"}}},
            false);
        QVERIFY(await(frame.list().reloadObjectsList()));
        // Cleared after the reload and before the new copy is set, so the requests examined at the
        // end are only those the copy itself caused.
        frame.service.server().clearReceived();
        card->setObject(frame.listed("h-10"));
        // New photos are a change in the row, yet the panel stays the same widget and takes them
        // in, instead of being built again.
        QCOMPARE(card->content(), panel);
        QTRY_COMPARE(panel->photos().size(), qsizetype(1));
        QCOMPARE(panel->photos().first().value("name").toString(), QString("Vault plan"));
        for (const dev::ReceivedRequest& asked : frame.service.server().received())
            QVERIFY2(!asked.path.endsWith("/photos"), qPrintable(asked.path));
    }

    // A live state for a device the card does not show changes nothing the card shows; one for
    // its own device reaches its overview.
    void liveStatesOfOtherDevicesLeaveTheCardAlone()
    {
        CardFrame frame;
        ObjectCardView* card = frame.open(frame.listed("n-20"));
        // Waits for the card to list its device first: a snapshot taken earlier could differ later
        // for reasons that have nothing to do with the live state.
        QTRY_COMPARE(card->devices().cardDeviceIds(), QStringList{"n-20"});
        const DeviceCardState before = frame.scope->read(deviceCardProvider);
        // The report goes straight to the notifier, without the socket, so the effect can be
        // checked at once. The id n-99 is not among the card's devices.
        frame.scope->notifier(deviceCardProvider)
            .applyDeviceStatusToDeviceCard(DeviceStatusReport::read(QJsonObject{
                {"type", "NODA_DEVICE_STATE"},
                {"payload", QJsonObject{{"deviceId", "n-99"}, {"status", "offline"}}}}));
        QCOMPARE(frame.scope->read(deviceCardProvider), before);
        QCOMPARE(card->devices().cardDeviceIds(), QStringList{"n-20"});
        // The same message with only the id changed. That it takes effect shows that the first one
        // was well formed and was passed over because of its device.
        frame.scope->notifier(deviceCardProvider)
            .applyDeviceStatusToDeviceCard(DeviceStatusReport::read(QJsonObject{
                {"type", "NODA_DEVICE_STATE"},
                {"payload", QJsonObject{{"deviceId", "n-20"}, {"status", "offline"}}}}));
        QVERIFY(!frame.scope->read(deviceCardProvider).items.first().online);
    }

    // A virtual object has its teams by its own id, a device by its device id.
    void theResponseTeamTabIsGivenItsObject_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("virtualObject");
        QTest::newRow("a virtual object") << "v-21" << true;
        QTest::newRow("a device") << "n-20" << false;
    }
    void theResponseTeamTabIsGivenItsObject()
    {
        QFETCH(QString, id);
        QFETCH(bool, virtualObject);
        CardFrame frame;
        const MonitoredObject object = frame.listed(id);
        // Built without a parent, so the pointer owns it; declared after the frame, it is
        // destroyed before the scope it was built over.
        std::unique_ptr<QWidget> tab(
            buildObjectCardTab(*frame.scope, ObjectTabKind::gbrGroups, object, nullptr));
        auto* panel = dynamic_cast<ObjectResponseTeamsPanel*>(tab.get());
        QVERIFY(panel);
        const ObjectTeamsTarget expected{virtualObject ? id : object.techId, virtualObject};
        // Guards the comparison that follows: if the device id were empty, an empty target would
        // match it and the test would prove nothing.
        QVERIFY(!expected.id.isEmpty());
        QCOMPARE(panel->controller().target(), expected);
    }
};

// The class declares Q_OBJECT in a source file, so the generated moc code is included below it,
// where the class is already fully defined.
ZT_WIDGET_TEST_MAIN(ObjectCardViewTest)
#include "ObjectCardViewTest.moc"
