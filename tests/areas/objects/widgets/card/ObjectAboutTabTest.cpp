/*
 * Drives the about tab of an object card as an operator would and checks what it shows, what it
 * copies and what it sends to the service double. Each test builds an AboutFrame, which signs in,
 * loads the list and shows a window, then opens a tab on either a listed demo object or one built
 * by hand. Presses run through the same scope the tab was given, so their results are read from
 * the recorded requests, the toasts and the reloaded list. Service answers arrive later, so the
 * tests poll for the toast first and only then read the other results.
 */
#include "areas/objects/widgets/card/ObjectAboutTab.h"
#include "app/LocaleNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/QuickEditBody.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/widgets/card/ContactPersonView.h"
#include "areas/objects/widgets/card/EditObjectDialog.h"
#include "areas/objects/widgets/card/EditObjectField.h"
#include "areas/objects/widgets/card/HubSchedulePanel.h"
#include "areas/objects/widgets/card/HubSecurityPanel.h"
#include "areas/objects/widgets/card/ObjectActionLink.h"
#include "areas/objects/widgets/card/ObjectInfoTile.h"
#include "areas/objects/widgets/card/TimePickButton.h"
#include "areas/objects/widgets/info/ObjectInfoDialog.h"
#include "areas/objects/widgets/info/ObjectInfoTextField.h"
#include "base/Palette.h"
#include "devserver/DemoObjects.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeClipboard.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace abouttab {

// A base of its own so that the clipboard exists before SignedIn is built. Bases are constructed
// in the order they are listed, and the SignedIn arguments in AboutFrame already read this
// pointer, which a member of AboutFrame could not provide in time.
struct WithClipboard
{
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
};

// An operator of the demo company signed in, in English, with the objects list loaded and a
// window to hold the tab.
struct AboutFrame : WithClipboard, SignedIn
{
    // The locale is set before any tab opens because the tests compare English labels. The list is
    // awaited here so that listed() finds its objects at once.
    explicit AboutFrame(const QString& login = kOperator)
        : SignedIn(SignedInOptions{.login = login,
                                   .overrides = {clipboardProvider.overrideWithValue(clipboard)}})
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        QVERIFY(await(list().loadObjectsList()));
        window.resize(1280, 800);
        window.show();
    }
    ~AboutFrame()
    {
        // Tabs and dialogs hang directly off the window and were built on the scope, which lives
        // in a base class. They are deleted here, and what was queued with deleteLater is flushed
        // next, while the scope is still alive.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The current texts outlive the frame, so the Russian ones are put back for whatever runs
        // next.
        setCurrentTexts(AppTextsRu);
    }

    ObjectsListNotifier& list() { return scope->notifier(objectsListProvider); }

    // Returns a copy, so an object taken before a save keeps its old values while the list
    // reloads. Call it again to see the saved ones. An unknown id ends the whole run through
    // qFatal, so no return is needed after the loop.
    MonitoredObject listed(const QString& id)
    {
        for (const MonitoredObject& item : list().state().items) {
            if (item.id == id)
                return item;
        }
        qFatal("the demo list has no object %s", qPrintable(id));
    }

    // The window owns the tab, and the frame's destructor deletes it. No layout manages the
    // window, so the tab is given the window's size by hand, and pending events are processed so
    // that callers see a settled tab.
    ObjectAboutTab* open(const MonitoredObject& object)
    {
        auto* tab = new ObjectAboutTab(*scope, object, &window);
        tab->resize(window.size());
        tab->show();
        QApplication::processEvents();
        return tab;
    }

    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    // Gives null while no such dialog exists, which the tests use both to wait for the dialog and
    // to prove that none has opened.
    EditObjectDialog* editDialog()
    {
        return dynamic_cast<EditObjectDialog*>(window.findChild<QWidget*>("editObjectDialog"));
    }

    // Being a member of the derived class, the window is destroyed before the scope in the
    // SignedIn base.
    QWidget window;
};

// Builds an object that the demo list does not hold, with the fixed id x-1. Fields not set here
// keep their defaults, so a test fills in just what it checks, and a raw of "{}" means that no
// optional raw value is present.
MonitoredObject objectOf(MonitoredObjectType type, const QString& raw)
{
    MonitoredObject object;
    object.id = QStringLiteral("x-1");
    object.type = type;
    object.raw = jsonObject(raw.toUtf8());
    return object;
}

// Lists the visible links in findChildren order, so comparisons check order as well as presence. A
// link that is shown but disabled gets a suffix, for example "Edit (inactive)". isVisible is true
// only when the window is shown too, which the frame sees to.
QStringList linkLabels(const ObjectAboutTab& tab)
{
    QStringList labels;
    for (QWidget* widget : tab.findChildren<QWidget*>()) {
        auto* link = dynamic_cast<ObjectActionLink*>(widget);
        if (link && link->isVisible())
            labels << link->labelText() + (link->isActive() ? "" : " (inactive)");
    }
    return labels;
}

} // namespace abouttab

using namespace abouttab;

// The card's about tab over the service double: its rows, copies, links, panels and edits.
class ObjectAboutTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each test function and each data row, so the language of one row
    // does not reach the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theRowsFollowWhatTheObjectHas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<bool>>("copyable");
        // A missing number or address still gets a row with a dash and a copy button, while the
        // other rows disappear when they have no value.
        QTest::newRow("nothing but the two rows, each a dash")
            << ""
            << ""
            << "{}" << QStringList{"Object number", "Address"} << QStringList{"—", "—"}
            << QList<bool>{true, true};
        // The markup in the name must come back unchanged from values(). Name and working hours
        // are the two rows without a copy button.
        QTest::newRow("every row in order")
            << "Bank <b>main</b>"
            << "HUB-7"
            << R"({"phoneNumber": "+7 701", "workSchedule": "24/7"})"
            << QStringList{"Object number", "Address",       "Name",    "ID / tech ID",
                           "Phone",         "Working hours", "Contract"}
            << QStringList{"—", "—", "Bank <b>main</b>", "HUB-7", "+7 701", "24/7", "C-9"}
            << QList<bool>{true, true, false, true, true, false, true};
    }
    void theRowsFollowWhatTheObjectHas()
    {
        QFETCH(QString, name);
        QFETCH(QString, techId);
        QFETCH(QString, raw);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, values);
        QFETCH(QList<bool>, copyable);
        AboutFrame frame;
        MonitoredObject object = objectOf(MonitoredObjectType::noda, raw);
        object.name = name;
        object.techId = techId;
        // The contract has no column of its own and follows from the expected labels: two labels
        // mean an empty contract, seven mean "C-9" in the last row.
        object.contract = labels.size() > 2 ? QStringLiteral("C-9") : QString();
        ObjectAboutTab* tab = frame.open(object);
        QCOMPARE(tab->labels(), labels);
        QCOMPARE(tab->values(), values);
        QList<bool> copies;
        for (ObjectInfoTile* tile : tab->tiles())
            copies << (tile->copyButton() != nullptr);
        QCOMPARE(copies, copyable);
    }

    // The address is copied untrimmed and uncut, so "  Abaya 10 " keeps its outer spaces. A value
    // that is blank, or equal to the dash that stands for nothing, counts as nothing to copy.
    void aCopyTakesTheValueAsItStands_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("copied");
        QTest::newRow("spaces kept") << "  Abaya 10 " << true;
        QTest::newRow("ten thousand characters") << QString(10000, QLatin1Char('x')) << true;
        QTest::newRow("a dash as the value") << "—" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("empty, shown as a dash") << "" << false;
    }
    void aCopyTakesTheValueAsItStands()
    {
        QFETCH(QString, address);
        QFETCH(bool, copied);
        AboutFrame frame;
        MonitoredObject object = objectOf(MonitoredObjectType::hub, "{}");
        object.address = address;
        ObjectAboutTab* tab = frame.open(object);
        // Index 1 is the address, which comes right after the object number. Its copy button
        // exists even when there is nothing to copy, so pressing it is valid in all the rows.
        tab->tiles().at(1)->copyButton()->press();
        // The write count is checked as well as the text, because an empty string written by
        // mistake would look the same as no write at all.
        QCOMPARE(frame.clipboard->writes, copied ? 1 : 0);
        QCOMPARE(frame.clipboard->held, copied ? address : QString());
        QCOMPARE(frame.toasts(), copied ? QStringList{"Copied"} : QStringList{});
    }

    // The operator's rights decide the links, and the kind of object decides the panels. That is
    // why the read-only operator loses the edit, location and monitoring links on h-10 but still
    // gets both panels.
    void theLinksFollowTheOperatorAndTheKind_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<bool>("panels");
        QTest::newRow("a hub on monitoring")
            << kOperator << "h-10"
            << QStringList{"Edit", "Change the location on the map", "Stop monitoring",
                           "Stop maintenance service (inactive)"}
            << true;
        QTest::newRow("a device object has no monitoring link")
            << kOperator << "n-20"
            << QStringList{"Edit", "Change the location on the map",
                           "Stop maintenance service (inactive)"}
            << false;
        QTest::newRow("a virtual object") << kOperator << "v-21"
                                          << QStringList{"Edit", "Change the location on the map",
                                                         "Stop maintenance service (inactive)"}
                                          << false;
        QTest::newRow("a hub for one who may only watch")
            << kReadonlyOperator << "h-10" << QStringList{"Stop maintenance service (inactive)"}
            << true;
    }
    void theLinksFollowTheOperatorAndTheKind()
    {
        QFETCH(QString, login);
        QFETCH(QString, id);
        QFETCH(QStringList, links);
        QFETCH(bool, panels);
        AboutFrame frame(login);
        ObjectAboutTab* tab = frame.open(frame.listed(id));
        QCOMPARE(linkLabels(*tab), links);
        QCOMPARE(tab->securityPanel() != nullptr, panels);
        QCOMPARE(tab->schedulePanel() != nullptr, panels);
        // The panels are null for objects that are not hubs, so their contents may be read only
        // under this check.
        if (panels) {
            QCOMPARE(tab->securityPanel()->titleText(), "Object security");
            QCOMPARE(tab->schedulePanel()->titleText(), "Daily automation");
            QCOMPARE(tab->schedulePanel()->timeButtons().size(), 2);
        }
    }

    // The same link stops or resumes monitoring depending on the object's state, and its label,
    // colour and request path have to change together.
    void theMonitoringLinkSaysWhatItDoes_data()
    {
        QTest::addColumn<bool>("onMonitoring");
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<QString>("call");
        QTest::newRow("on monitoring")
            << true << "Stop monitoring" << palette::accentRed << "hub/HUB-1/stop/monitor";
        QTest::newRow("not on monitoring")
            << false << "Resume monitoring" << accentColour() << "hub/HUB-1/return-monitoring";
    }
    void theMonitoringLinkSaysWhatItDoes()
    {
        QFETCH(bool, onMonitoring);
        QFETCH(QString, label);
        QFETCH(quint32, colour);
        QFETCH(QString, call);
        AboutFrame frame;
        MonitoredObject hub = objectOf(MonitoredObjectType::hub, "{}");
        // The request path is built from this techId, giving hub/HUB-1/stop/monitor, and not from
        // the id x-1 that objectOf sets.
        hub.techId = QStringLiteral("HUB-1");
        hub.onMonitoring = onMonitoring;
        ObjectAboutTab* tab = frame.open(hub);
        QCOMPARE(tab->monitoringLink()->labelText(), label);
        QCOMPARE(tab->monitoringLink()->textColour(), colourAt(colour));
        tab->monitoringLink()->press();
        QTRY_COMPARE(frame.service.requestsTo(call).size(), 1);
        // The double knows no such hub: the switch failed and says so.
        QTRY_COMPARE(frame.toasts(), QStringList{"The action failed."});
        // The flag must be released after a failure too, otherwise the links of the card would
        // stay inactive.
        QVERIFY(!frame.scope->read(objectCardProvider).actionInProgress);
    }

    // The counterpart of the failing switch above: h-10 is in the demo data, so the double accepts
    // the request.
    void aTakenSwitchSaysDone()
    {
        AboutFrame frame;
        ObjectAboutTab* tab = frame.open(frame.listed("h-10"));
        tab->monitoringLink()->press();
        QTRY_COMPARE(frame.toasts(), QStringList{"Done."});
    }

    void whileACardActionRunsNoLinkActs()
    {
        AboutFrame frame;
        ObjectAboutTab* tab = frame.open(frame.listed("h-10"));
        // Sets the shared flag directly, as if some other action on the card were running, so no
        // request has to be held open.
        frame.scope->notifier(objectCardProvider).setActionInProgress(true);
        QApplication::processEvents();
        QCOMPARE(
            linkLabels(*tab),
            (QStringList{"Edit (inactive)", "Change the location on the map (inactive)",
                         "Stop monitoring (inactive)", "Stop maintenance service (inactive)"}));
        QVERIFY(tab->schedulePanel()->isBusy());
        QVERIFY(tab->securityPanel()->isBusy());
        // press() is called on links that are inactive, so the links themselves have to ignore it.
        // Processing events afterwards gives a dialog or request time to appear before its absence
        // is checked.
        tab->editLink()->press();
        tab->monitoringLink()->press();
        QApplication::processEvents();
        QVERIFY(!frame.editDialog());
        QVERIFY(frame.service.requestsTo("hub/h-10/stop/monitor").isEmpty());
        frame.scope->notifier(objectCardProvider).setActionInProgress(false);
        QApplication::processEvents();
        // The tab must follow the flag back as well, without being opened again.
        QVERIFY(tab->editLink()->isActive());
        QVERIFY(!tab->schedulePanel()->isBusy());
    }

    // The contacts come from raw JSON and may have odd shapes. Of the three entries the string
    // "junk" is skipped, leaving two persons. Among the phones the text and the number are kept,
    // while null and {} are dropped, which gives "+7 701, 8727".
    void contactPersonsAreListedAsPlainText()
    {
        AboutFrame frame;
        MonitoredObject object =
            objectOf(MonitoredObjectType::noda,
                     R"({"contacts": [{"lastName": "<img src=x>", "firstName": "שלום",
                              "phones": ["+7 701", 8727, null, {}], "email": "a@b.kz"},
                             "junk", {"firstName": "Dana"}]})");
        ObjectAboutTab* tab = frame.open(object);
        QCOMPARE(tab->contactPersons().size(), 2);
        const ContactPersonView* first = tab->contactPersons().first();
        QCOMPARE(first->nameText(), "<img src=x> שלום");
        QCOMPARE(first->phonesText(), "+7 701, 8727");
        QCOMPARE(first->emailText(), "a@b.kz");
        // With a plain text format, a name such as "<img src=x>" is shown as typed and not
        // rendered as markup.
        for (const QLabel* label : first->findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(tab->contactPersons().last()->phonesText(), QString());
        // When contacts is a string and not an array, the whole card is left out.
        QVERIFY(!frame.open(objectOf(MonitoredObjectType::noda, R"({"contacts": "Dana"})"))
                     ->findChild<QWidget*>("contactPersonsCard"));
    }

    void aHubIsSavedFromTheQuickForm_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("a hub") << "h-10"
                               << "hub/h-10/object/edit";
    }
    void aHubIsSavedFromTheQuickForm()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        AboutFrame frame;
        const MonitoredObject hub = frame.listed(id);
        // The hub is selected first so that the end of the test can check that the selection, and
        // not just the list, was replaced by the saved object.
        frame.list().selectObject(hub);
        ObjectAboutTab* tab = frame.open(hub);
        tab->editLink()->press();
        QTRY_VERIFY(frame.editDialog());
        EditObjectDialog* dialog = frame.editDialog();
        // The form's fields are reached by position: 0 is the name, 3 the phone and 4 the working
        // hours. Reordering the form means changing these numbers.
        QCOMPARE(dialog->fields().at(0)->text(), hub.name);
        QCOMPARE(dialog->fields().at(3)->text(), hub.phoneNumber());
        dialog->fields().at(0)->field()->setText("  Central bank, hall 2 ");
        // An emptied field has to be sent as an empty string, so that the old working hours are
        // cleared and not kept.
        dialog->fields().at(4)->field()->setText("");
        dialog->saveButton()->press();
        QTRY_COMPARE(frame.toasts(), QStringList{"Object updated."});
        const QList<dev::ReceivedRequest> sent = frame.service.requestsTo(path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, "POST");
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(body.value("facilityName").toString(), "Central bank, hall 2");
        QCOMPARE(body.value("workSchedule").toString(), "");
        // The hub id and the contract values are not edited in this test, yet they must be in the
        // body with the values the hub had before the save.
        QCOMPARE(body.value("hubId").toString(), hub.techId);
        QCOMPARE(body.value("contractSignDate").toString(), hub.contractSignDate());
        QCOMPARE(body.value("contractCounterparty").toString(), hub.contractCounterparty());
        // The list was loaded again and the card's object is the saved one.
        QCOMPARE(frame.list().state().selected->name, "Central bank, hall 2");
        QCOMPARE(frame.listed(id).workSchedule(), "");
        QVERIFY(!frame.scope->read(objectCardProvider).actionInProgress);
    }

    void aVirtualObjectIsSavedThroughItsDevice()
    {
        AboutFrame frame;
        const MonitoredObject object = frame.listed("v-21");
        ObjectAboutTab* tab = frame.open(object);
        tab->editLink()->press();
        QTRY_VERIFY(frame.editDialog());
        frame.editDialog()->fields().at(0)->field()->setText("Store room, shelf 3");
        frame.editDialog()->saveButton()->press();
        // A virtual object is saved under the techId of its device, so its own id v-21 does not
        // appear in the path.
        const QString path = "hub/" + object.techId + "/object/edit";
        QTRY_COMPARE(frame.toasts(), QStringList{"Object updated."});
        QCOMPARE(frame.service.requestsTo(path).size(), 1);
        // The expected body starts from the object's own values with only the name changed.
        // Comparing the whole JSON therefore also catches an untouched field that was altered or
        // left out.
        QuickEditFields fields = quickEditFieldsOf(object);
        fields.name = QStringLiteral("Store room, shelf 3");
        QCOMPARE(frame.service.requestsTo(path).first().json().toObject(),
                 quickEditBody(object, fields));
        // The double keeps the edit on the partition shown as the object.
        QCOMPARE(frame.listed("v-21").name, "Store room, shelf 3");
    }

    void aRefusedQuickEditSaysSo()
    {
        AboutFrame frame;
        // The refusal is set before the save is pressed. The toast must carry the app's own
        // sentence, not the "Down" from the reply.
        frame.service.service().area<dev::DemoObjects>().info().setRefusal(
            dev::CannedReply::envelope(QJsonValue::Undefined, 500, "Down", 500));
        ObjectAboutTab* tab = frame.open(frame.listed("h-10"));
        tab->editLink()->press();
        QTRY_VERIFY(frame.editDialog());
        frame.editDialog()->saveButton()->press();
        QTRY_COMPARE(frame.toasts(), QStringList{"Could not update the object."});
        QVERIFY(!frame.scope->read(objectCardProvider).actionInProgress);
    }

    // The link is reached and pressed from the keyboard as well.
    void aCancelledQuickEditSendsNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void aCancelledQuickEditSendsNothing()
    {
        QFETCH(bool, escape);
        AboutFrame frame;
        ObjectAboutTab* tab = frame.open(frame.listed("h-10"));
        QVERIFY(tab->editLink()->focusPolicy() & Qt::TabFocus);
        tab->editLink()->setFocus();
        QTest::keyClick(tab->editLink(), Qt::Key_Space);
        QTRY_VERIFY(frame.editDialog());
        // Escape is sent to the first input, not to the dialog, so it has to work while the
        // operator is typing in a field.
        if (escape)
            QTest::keyClick(frame.editDialog()->fields().first()->field(), Qt::Key_Escape);
        else
            frame.editDialog()->cancelButton()->press();
        // An object closed through deleteLater can still be found until its DeferredDelete event
        // is delivered, so those events are sent before the dialog is looked up.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frame.editDialog());
        // Gives a request started by mistake time to reach the double before the check that none
        // came.
        QApplication::processEvents();
        QVERIFY(frame.service.requestsTo("hub/h-10/object/edit").isEmpty());
        QCOMPARE(frame.toasts(), QStringList{});
    }

    // A device object opens the information form in place of the quick one, and its save goes to a
    // different path, where the name travels as "title".
    void aDeviceObjectIsSavedFromItsInformationForm()
    {
        AboutFrame frame;
        ObjectAboutTab* tab = frame.open(frame.listed("n-20"));
        tab->editLink()->press();
        ObjectInfoDialog* form = nullptr;
        // The lookup is repeated until the form appears, and the assignment keeps the found
        // pointer for the steps below. The cast gives null for a widget of another class.
        QTRY_VERIFY((form = dynamic_cast<ObjectInfoDialog*>(
                         frame.window.findChild<QWidget*>("objectInfoDialog"))));
        QVERIFY(!frame.editDialog());
        // The outer spaces are there to show that the name is trimmed before it is sent.
        form->nameField()->setText(" Pharmacy, night door ");
        form->saveButton()->press();
        QTRY_COMPARE(frame.toasts(), QStringList{"Object updated."});
        const QList<dev::ReceivedRequest> sent = frame.service.requestsTo("noda/n-20/info");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().toObject().value("title").toString(), "Pharmacy, night door");
        QCOMPARE(frame.listed("n-20").name, "Pharmacy, night door");
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output must be included after the class
// definition, as is done below.
ZT_WIDGET_TEST_MAIN(ObjectAboutTabTest)
#include "ObjectAboutTabTest.moc"
