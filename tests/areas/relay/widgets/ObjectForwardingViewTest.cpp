/*
 * Checks the forwarding view by what an operator sees and does: rows are read back as text lines,
 * toggles are pressed by mouse or keyboard, and the number dialog is typed into. Each test builds
 * its own bed, lets showView() lay the view in the bed's window, and feeds receivers,
 * registrations and numbers through the relay's state. Results are read from the rows, from that
 * state and, for a registration, from the bed's preferences. Single rows are looked up by an
 * object name made of a kind and a receiver id, such as status:r1 or number:r1.
 */
#include "areas/relay/widgets/ObjectForwardingView.h"
#include "ObjectForwardingBed.h"
#include "areas/relay/widgets/ObjectReceiverNumberDialog.h"
#include "areas/relay/widgets/ObjectReceiverNumberRow.h"
#include "areas/relay/widgets/ReceiverRowsCard.h"
#include "areas/relay/widgets/ServiceStatusRow.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

using Mappings = QList<ObjectMappingEntry>;

namespace object_forwarding_view_test {

// Forwarding takes the digits of A-17, so the tests expect 17 as the number sent when no other is
// set, and 17 as one of the keys a typed number is saved under.
const ForwardedObject kStore{"h1", "T1", "A-17", "Склад", "ул. Абая, 1", std::nullopt, false};

// The view is a child of the bed's window and goes with it, so the pointer is good only while the
// bed lives. Call it once per bed, because a widget takes a single layout.
ObjectForwardingView* showView(ObjectForwardingBed& bed, const ForwardedObject& object)
{
    auto* column = new QVBoxLayout(&bed.window);
    auto* view = new ObjectForwardingView(*bed.scope, object, &bed.window);
    column->addWidget(view);
    view->show();
    return view;
}

// "status" or "number" rows of the view's card, as "title = value" lines.
QStringList shownRows(const ObjectForwardingView& view)
{
    QStringList lines;
    // Without receivers there is no card, which reads as an empty list instead of a crash.
    if (!view.card())
        return lines;
    // Only direct children are looked at, in the order the card holds them, so expected lists
    // depend on row order. Hidden rows would be listed too.
    for (QWidget* child : view.card()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A row's arrow becomes a trailing " >", so one string compares title, value and whether
        // the row offers an action. A child of neither type is passed over.
        if (auto* status = dynamic_cast<ServiceStatusRow*>(child))
            lines << status->title() + " = " + status->status() + (status->hasArrow() ? " >" : "");
        else if (auto* number = dynamic_cast<ObjectReceiverNumberRow*>(child))
            lines << number->label() + " = " + number->value() + (number->hasArrow() ? " >" : "");
    }
    return lines;
}

// Gives null when there is no card, no child of that name, or a child of another type; the tests
// use that null to say a row is absent.
template <class Row> Row* rowOf(const ObjectForwardingView& view, const QString& name)
{
    return view.card() ? dynamic_cast<Row*>(view.card()->findChild<QWidget*>(name)) : nullptr;
}

// Only a visible dialog counts, since one that has closed may still be a child of the window. Null
// means none is open.
ObjectReceiverNumberDialog* openDialog(QWidget& window)
{
    const QList<ObjectReceiverNumberDialog*> dialogs =
        childrenOf<ObjectReceiverNumberDialog>(&window);
    for (ObjectReceiverNumberDialog* dialog : dialogs) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace object_forwarding_view_test

using namespace object_forwarding_view_test;

class ObjectForwardingViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    // The texts are shared by the whole process, so they are put back after each row, a failed one
    // included.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // What the rows say: the number shown is the one forwarding sends, a local entry before the
    // server's, and the object's own number by the digits forwarding takes of it.
    void rowsFollowTheState_data()
    {
        QTest::addColumn<ForwardedObject>("object");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<Mappings>("server");
        QTest::addColumn<Mappings>("local");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("rows");
        // No partition: the entry stands for the whole object. Only the virtual object's row gives
        // partitions.
        const std::optional<int> whole;
        const QString status = "Monitoring via Пульт = ";
        const QString number = "Object number at «Пульт» = ";
        // An object that is not registered has the status line alone; the number line comes with
        // the registration.
        QTest::newRow("not registered") << kStore << false << Mappings{} << Mappings{} << false
                                        << QStringList{status + "Not provided >"};
        QTest::newRow("registered, no number: the digits go out")
            << kStore << true << Mappings{} << Mappings{} << false
            << QStringList{status + "Active >",
                           number + "Not set — our own number 17 will be sent >"};
        QTest::newRow("registered, object without a number")
            << ForwardedObject{"h1", "T1", "", "Склад", "", whole, false} << true << Mappings{}
            << Mappings{} << false
            << QStringList{status + "Active >",
                           number + "Not set — our own number (none) will be sent >"};
        // The server's entry is found by T1 and the local ones below by h1, so either key leads to
        // the same object.
        QTest::newRow("the server's number")
            << kStore << true << Mappings{{"T1", "700", whole}} << Mappings{} << false
            << QStringList{status + "Active >", number + "700 >"};
        QTest::newRow("the local number wins over the server's")
            << kStore << true << Mappings{{"T1", "700", whole}} << Mappings{{"h1", "5521", whole}}
            << false << QStringList{status + "Active >", number + "5521 >"};
        // Both entries have the key T1, and only the partition tells them apart: the object's 2
        // picks 5002 and leaves 5003.
        QTest::newRow("virtual object: its device's entry of its partition")
            << ForwardedObject{"v1", "T1", "12", "Склад", "", 2, true} << true
            << Mappings{{"T1", "5002", 2}, {"T1", "5003", 3}} << Mappings{} << false
            << QStringList{status + "Active >", number + "5002 >"};
        QTest::newRow("read-only: the same rows, no actions")
            << kStore << true << Mappings{} << Mappings{{"h1", "5521", whole}} << true
            << QStringList{status + "Active", number + "5521"};
        // A blank id, no device and no number leave nothing to register the object under, so the
        // arrow is missing although the operator may make changes.
        QTest::newRow("no keys: no toggle")
            << ForwardedObject{" ", "", "", "Без ключей", "", whole, false} << false << Mappings{}
            << Mappings{} << false << QStringList{status + "Not provided"};
    }

    void rowsFollowTheState()
    {
        QFETCH(ForwardedObject, object);
        QFETCH(bool, registered);
        QFETCH(Mappings, server);
        QFETCH(Mappings, local);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, rows);
        ObjectForwardingBed bed;
        // The rights are set before the view is built, so its first rows already follow them.
        bed.privileges().setReadOnly(readOnly);
        bed.relay().put([&](RelayState& s) {
            s.receivers = {quietReceiver("r1", "Пульт")};
            if (registered)
                s.registeredObjects.insert("r1", RegisteredObjects({object.registration()}));
            // The lists go in even when empty, so a receiver with an empty list must read the same
            // as one without a number.
            s.serverObjectMappings.insert("r1", server);
            s.localObjectMappings.insert("r1", local);
        });
        ObjectForwardingView* view = showView(bed, object);
        QCOMPARE(shownRows(*view), rows);
        QVERIFY(view->noReceivers()->isHidden());
    }

    void noReceiversShowsTheNoticeAlone()
    {
        ObjectForwardingBed bed;
        ObjectForwardingView* view = showView(bed, kStore);
        // card() is null until there is a receiver, so callers have to check it before use.
        QVERIFY(!view->card());
        QVERIFY(view->noReceivers()->isVisible());
        QCOMPARE(view->noReceivers()->text(),
                 u"No third-party receivers are configured — see the «Integration» section.");
        // A receiver that comes later brings the card.
        bed.relay().put([](RelayState& s) { s.receivers = {quietReceiver("r1", "Пульт")}; });
        // Checked straight after put() with no wait, so the view has to build the card before
        // put() returns.
        QVERIFY(view->card());
        QVERIFY(view->noReceivers()->isHidden());
    }

    // The toggle of one receiver registers the object there, and only there, and takes it off
    // again; from the keyboard as from a tap. A read-only operator changes nothing.
    void togglesSwitchTheRegistration_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("tap") << false << false;
        QTest::newRow("keyboard") << true << false;
        QTest::newRow("read-only") << false << true;
    }

    void togglesSwitchTheRegistration()
    {
        QFETCH(bool, byKeyboard);
        QFETCH(bool, readOnly);
        ObjectForwardingBed bed;
        bed.privileges().setReadOnly(readOnly);
        bed.relay().put([](RelayState& s) {
            s.receivers = {quietReceiver("r1", "Пульт"), quietReceiver("r2", "Резерв")};
        });
        ObjectForwardingView* view = showView(bed, kStore);
        // The row is looked up again on each tap, because the tap before may have rebuilt the rows
        // and left an old pointer dangling. The QVERIFY inside returns from this lambda only.
        const auto tap = [&](const QString& receiverId) {
            auto* row = rowOf<ServiceStatusRow>(*view, "status:" + receiverId);
            QVERIFY(row);
            if (byKeyboard) {
                // The key would reach the row without focus; it is given so that the check after
                // the tap can tell whether focus survives the change.
                row->setFocus(Qt::TabFocusReason);
                QTest::keyClick(row, Qt::Key_Space);
            } else {
                QTest::mouseClick(row, Qt::LeftButton);
            }
        };

        tap("r1");
        if (readOnly) {
            QVERIFY(bed.state().registeredObjectsFor("r1").isEmpty());
            // The click is tried although the row has no arrow, so this also catches a row that
            // only looks inactive.
            QVERIFY(!rowOf<ObjectReceiverNumberRow>(*view, "number:r1"));
            return;
        }
        QCOMPARE(bed.state().registeredObjectsFor("r1"),
                 RegisteredObjects({kStore.registration()}));
        QVERIFY(bed.state().registeredObjectsFor("r2").isEmpty());
        QCOMPARE(rowOf<ServiceStatusRow>(*view, "status:r1")->status(), u"Active");
        QVERIFY(rowOf<ObjectReceiverNumberRow>(*view, "number:r1"));
        QVERIFY(!rowOf<ObjectReceiverNumberRow>(*view, "number:r2"));
        // A new store reading the same preferences shows that the registration was saved, not only
        // held in memory.
        QCOMPARE(RegisteredObjectsStore(*bed.prefs, "r1").load(),
                 RegisteredObjects({kStore.registration()}));
        // Changing the rows must not lose the focus, or a keyboard user could not press the same
        // toggle again.
        if (byKeyboard)
            QCOMPARE(QApplication::focusWidget()->objectName(), u"status:r1");

        tap("r1");
        QVERIFY(bed.state().registeredObjectsFor("r1").isEmpty());
        QCOMPARE(rowOf<ServiceStatusRow>(*view, "status:r1")->status(), u"Not provided");
        QVERIFY(!rowOf<ObjectReceiverNumberRow>(*view, "number:r1"));
    }

    // The dialog starts from the number shown, saves what is typed trimmed under every key of
    // the object, refuses a number that is not digits alone, and an empty one takes the
    // object's number off.
    void editingTheNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("saveable");
        QTest::addColumn<Mappings>("after");
        const std::optional<int> whole;
        const Mappings before{{"h1", "1111", whole}};
        // One typed number is written under the three keys h1, T1 and 17, the last being the
        // digits of A-17. The blanks around 5521 are gone.
        QTest::newRow("digits, blanks around")
            << " 5521 " << false << true
            << Mappings{{"h1", "5521", whole}, {"T1", "5521", whole}, {"17", "5521", whole}};
        QTest::newRow("empty takes it off") << "" << false << true << Mappings{};
        QTest::newRow("letters are refused") << "A-5" << false << false << before;
        // 999 could be saved, so saveable is true, yet Escape drops it and the stored 1111 stays.
        QTest::newRow("cancel") << "999" << true << true << before;
    }

    void editingTheNumber()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(bool, saveable);
        QFETCH(Mappings, after);
        ObjectForwardingBed bed;
        bed.relay().put([](RelayState& s) {
            s.receivers = {quietReceiver("r1", "Пульт")};
            s.registeredObjects.insert("r1", RegisteredObjects({kStore.registration()}));
            // The old number sits under h1 alone, so saving must replace that entry as well as add
            // the other keys.
            s.localObjectMappings.insert("r1", {{"h1", "1111", std::nullopt}});
        });
        ObjectForwardingView* view = showView(bed, kStore);
        auto* row = rowOf<ObjectReceiverNumberRow>(*view, "number:r1");
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
        ObjectReceiverNumberDialog* dialog = openDialog(bed.window);
        QVERIFY(dialog);
        QCOMPARE(dialog->numberField()->text(), u"1111");
        dialog->numberField()->setText(typed);
        QCOMPARE(dialog->saveButton()->isEnabled(), saveable);
        // The problem is shown exactly while Save is disabled, so the operator can see why it is.
        QCOMPARE(dialog->problemLabel()->isVisible(), !saveable);
        if (cancel)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::keyClick(dialog->numberField(), Qt::Key_Return);
        if (saveable) {
            QVERIFY(!dialog->isVisible());
        } else {
            // Return was pressed on the refused text, and the dialog must stay open with its
            // reason.
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->problemLabel()->text(),
                     u"Digits only — the receiver takes a number made of digits");
        }
        QCOMPARE(bed.state().localObjectMappingsFor("r1"), after);
        // The row is fetched again, as the saved number may have rebuilt it.
        const QString shown = rowOf<ObjectReceiverNumberRow>(*view, "number:r1")->value();
        // Each entry in a row's expected list has the same number, so the first will do; with none
        // left the row falls back to 17.
        QCOMPARE(shown, after.isEmpty() ? QStringLiteral("Not set — our own number 17 will be sent")
                                        : after.first().objectNumber);
    }
};

ZT_WIDGET_TEST_MAIN(ObjectForwardingViewTest)
#include "ObjectForwardingViewTest.moc"
