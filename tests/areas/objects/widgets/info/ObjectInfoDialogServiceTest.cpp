/*
 * Runs the object form end to end: the list notifier, the card notifier and the form work against
 * the service double. Each test builds a frame that loads the list, selects n-20 and opens the
 * form on it, then renames the object and saves. What is checked afterwards is the request sent,
 * the card's busy flag, the toasts and the selected object. The answer future stays unfinished
 * while the form is open, so the accepted save is awaited through that future and the refused one
 * through the form's saving flag.
 */
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/widgets/info/ObjectInfoDialog.h"
#include "areas/objects/widgets/info/ObjectInfoTextField.h"
#include "areas/objects/widgets/info/ShowObjectInfoDialog.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace objectinfodialogservice {

// The pharmacy's form opened from its card, on the double.
struct OpenForm : SignedIn
{
    OpenForm()
    {
        // The form reads its texts as it is made, so the language has to be set before the opener
        // runs. The destructor puts Russian back for whatever runs next in the process.
        setCurrentTexts(AppTextsEn);
        window.resize(1366, 768);
        window.show();
        ObjectsListNotifier& list = scope->notifier(objectsListProvider);
        QVERIFY(await(list.loadObjectsList()));
        for (const MonitoredObject& item : list.state().items) {
            if (item.id == QLatin1String("n-20"))
                list.selectObject(item);
        }
        QVERIFY(list.state().selected);
        // The open card's busy flag, which the save holds when the opener names none.
        cardWatch = scope->listen(objectCardProvider, [this](const ObjectCardState& before,
                                                             const ObjectCardState& after) {
            // Other changes of the card's state also come through here; recording just the flips
            // makes one save leave exactly true, false.
            if (before.actionInProgress != after.actionInProgress)
                busy.append(after.actionInProgress);
        });
        answer = showObjectInfoDialog(&window, *scope, *list.state().selected);
        dialog = window.findChild<ObjectInfoDialog*>();
    }
    ~OpenForm() { setCurrentTexts(AppTextsRu); }

    void rename(const QString& name)
    {
        qobject_cast<QLineEdit*>(dialog->nameField()->input())->setText(name);
    }
    QStringList toasts()
    {
        QStringList texts;
        for (const ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    QWidget window;
    QFuture<bool> answer;
    // Turns null by itself once the form is deleted, so a test can ask whether the form still
    // exists.
    QPointer<ObjectInfoDialog> dialog;
    QList<bool> busy;
    // Declared after busy, so it is destroyed before the list its callback appends to.
    Subscription cardWatch;
};

} // namespace objectinfodialogservice

using namespace objectinfodialogservice;

class ObjectInfoDialogServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEditedObjectIsSavedAndTheFormCloses()
    {
        OpenForm form;
        QVERIFY(form.dialog);
        QCOMPARE(QApplication::focusWidget(), form.dialog->nameField()->input());
        // Seeded from the double's pharmacy: its long phone list and both dates.
        QCOMPARE(form.dialog->values().phones.size(), 8);
        QVERIFY(form.dialog->values().contractSignDate);
        // The blanks around the name are cut before sending: both the request and the selected
        // object carry "Pharmacy 24/7".
        form.rename("  Pharmacy 24/7 ");
        form.dialog->save();
        QVERIFY(await(form.answer));
        QCOMPARE(form.answer.result(), true);
        QCOMPARE(form.busy, (QList<bool>{true, false}));
        const auto sent = form.service.requestsTo("noda/n-20/info");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().toObject().value("title").toString(), "Pharmacy 24/7");
        const auto& selected = form.scope->read(objectsListProvider).selected;
        QVERIFY(selected);
        QCOMPARE(selected->name, "Pharmacy 24/7");
    }

    void aRefusedSaveKeepsTheFormOpen()
    {
        OpenForm form;
        form.service.service().area<dev::DemoObjects>().info().setRefusal(
            CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403));
        form.rename("Pharmacy 2");
        form.dialog->save();
        // The answer stays unfinished after a refusal, so awaiting it would end in a timeout; the
        // saving flag marks the end of the request instead.
        QVERIFY(awaitUntil([&form] { return !form.dialog->isSaving(); }));
        QVERIFY(form.dialog);
        QVERIFY(!form.answer.isFinished());
        QCOMPARE(form.dialog->values().name, "Pharmacy 2");
        QCOMPARE(form.toasts(), QStringList{"Could not save the object"});
        QCOMPARE(form.busy, (QList<bool>{true, false}));
        // The new name stays in the form's field; the list still holds the name it loaded.
        QCOMPARE(form.scope->read(objectsListProvider).selected->name, "Pharmacy");
    }
};

ZT_WIDGET_TEST_MAIN(ObjectInfoDialogServiceTest)

#include "ObjectInfoDialogServiceTest.moc"
