/*
 * Drives the deletion section of an object's settings, its confirmation dialog and the bin behind
 * them in a window, against the service double. OpenSection builds the session, the window and the
 * panel; a test then waits for loaded(), acts on the widgets, and compares what the panel shows,
 * the state of trashProvider and the requests the double received. The panels, the toasts and the
 * bin page work from the same provider scope, so a deletion made in one place is seen in the
 * others. Canned replies are queued before the press that sends the request. Answers come through
 * the event loop, so their effects are awaited.
 */
#include "areas/objects/widgets/settings/DeleteObjectPanel.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/trash/TrashNotifier.h"
#include "areas/objects/widgets/settings/DeleteObjectDialog.h"
#include "areas/objects/widgets/settings/ObjectSettingsDialog.h"
#include "areas/objects/widgets/settings/ObjectSettingsNavItem.h"
#include "areas/objects/widgets/settings/ShowObjectSettingsDialog.h"
#include "areas/objects/widgets/trash/TrashListModel.h"
#include "areas/objects/widgets/trash/TrashScreen.h"
#include "devserver/DemoObjectTrash.h"
#include "devserver/DemoObjects.h"
#include "kit/components/DangerActionTile.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include "SettingsTesting.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace deletepanel {

// The deletion section of the pharmacy, in the window, once its bin has loaded.
struct OpenSection
{
    // Holds the window that is the panel's parent and the scope the panel reads, so both have to
    // last as long as the panel is used.
    SettingsSession open;
    // A child of open.window: Qt deletes it together with the window, and the fixture must not
    // delete it itself.
    DeleteObjectPanel* panel = nullptr;

    // The defaults describe n-20, whose number 2002 is the text the dialog wants typed. The
    // constructor does not wait for the bin, so a test can still catch the loading state or change
    // the double's entries before it calls loaded().
    explicit OpenSection(bool armed = false, const QString& deviceId = QStringLiteral("n-20"),
                         const QString& number = QStringLiteral("2002"))
    {
        auto* column = new QVBoxLayout(&open.window);
        panel = new DeleteObjectPanel(*open.session.scope, deviceId, QStringLiteral("Pharmacy"),
                                      number, armed, &open.window);
        column->addWidget(panel);
        panel->show();
    }
    const TrashState& state() const { return open.session.scope->read(trashProvider); }
    // Both conditions are needed: a received request does not show that its answer has been taken
    // in, and a cleared loading flag alone does not show that a load was ever sent.
    bool loaded()
    {
        return awaitUntil([this] {
            return !open.session.service.requestsTo("noda/objects/trash").isEmpty() &&
                   !state().loading;
        });
    }
    // Looked up anew at each call and null while no deletion dialog is open, which the armed test
    // uses as its proof that nothing opened.
    DeleteObjectDialog* dialog() { return shownOver<DeleteObjectDialog>(open.window); }
    // Collects the texts of the toasts now on the window. Comparing the result with a list of one
    // text checks the wording and also that no second toast was added.
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&open.window))
            texts.append(toast->card()->text());
        return texts;
    }
    // Goes through everything received up to now. An empty list therefore says nothing about a
    // request still on its way, and a test that expects none has to let the event loop run first.
    QList<dev::ReceivedRequest> deletions()
    {
        QList<dev::ReceivedRequest> sent;
        for (const auto& request : open.session.service.server().received()) {
            if (request.method == "DELETE")
                sent.append(request);
        }
        return sent;
    }
    // Taps the tile and confirms with what the dialog asks for.
    bool confirmInDialog(const QString& typed, bool immediate = false, bool wipe = true,
                         const QString& reason = {})
    {
        // A tile that cannot be pressed opens no dialog. The false returned below then fails the
        // test at its own call instead of crashing on a null pointer.
        panel->tile()->press();
        DeleteObjectDialog* asked = dialog();
        if (!asked)
            return false;
        // The switches are toggled, not set, so these two steps count on a dialog that opens with
        // "immediate" off and "wipe" on. If those starting positions change, the requests checked
        // further down turn round.
        if (immediate)
            asked->immediateSwitch()->toggle();
        if (!wipe)
            asked->wipeSwitch()->toggle();
        asked->reasonField()->setText(reason);
        // The text goes in as key events, as from a user, and exactly as given: " 2002 " keeps its
        // blanks and is still accepted as 2002.
        QTest::keyClicks(asked->confirmationField(), typed);
        asked->deleteButton()->press();
        return true;
    }
};

// Reads the names from the labels in the rows, so it checks what is on the screen and not the
// provider's items. A row without a label named "binRowName" would give a null pointer here, so
// that object name has to stay in step with the panel.
QStringList binRowNames(const DeleteObjectPanel& panel)
{
    QStringList names;
    for (Surface* row : panel.binRows())
        names.append(row->findChild<QLabel*>("binRowName")->text());
    return names;
}

} // namespace deletepanel

using namespace deletepanel;

class DeleteObjectPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSectionLoadsTheBinWhenItStarts()
    {
        OpenSection section;
        // Has to come before loaded(), which runs the event loop until the answer is in; by then
        // the loading mark is gone, as the check after it shows.
        QVERIFY(awaitUntil([&] { return section.panel->isLoadingShown(); }));
        QVERIFY(section.loaded());
        QVERIFY(!section.panel->isLoadingShown());
        // The double's bin starts with six entries. The last test counts on the same number after
        // its restore.
        QCOMPARE(binRowNames(*section.panel).size(), 6);
        QCOMPARE(binRowNames(*section.panel).first(), "Кафе «Арман»");
        QCOMPARE(section.panel->binRows().first()->findChild<QLabel*>("binRowLine")->text(),
                 "Number 5001 · 12 day(s) left to restore");
        QCOMPARE(binRowNames(*section.panel).at(4), "Unnamed");
        // An entry the service will not restore still offers "Restore": the service decides.
        for (Surface* restore : section.panel->restoreButtons())
            QVERIFY(restore->isPressable());
        QCOMPARE(section.panel->tileDescription(),
                 "Erases the object: card, configuration, people and photos. The device stays.");
        // The title's colour tells the two states apart: this red while the object can be deleted,
        // and the grey 6E6E73 in the armed test.
        QCOMPARE(section.panel->tile()->titleColour(), QColor(0xDC, 0x22, 0x22));
    }

    void anEmptyBinSaysSo()
    {
        OpenSection section;
        // Must stand before loaded(): the load that starts with the panel is answered from these
        // entries, and no later load in this test would pick them up.
        section.open.session.service.service().area<dev::DemoObjectTrash>().setEntries("c-100", {});
        QVERIFY(section.loaded());
        QCOMPARE(section.panel->emptyText(), "The bin is empty.");
        QVERIFY(section.panel->binRows().isEmpty());
    }

    void anArmedObjectCannotBeDeleted()
    {
        OpenSection section(true);
        QVERIFY(section.loaded());
        QCOMPARE(section.panel->tileDescription(), "The object is armed — disarm it first.");
        QVERIFY(!section.panel->tile()->isPressable());
        QCOMPARE(section.panel->tile()->titleColour(), QColor(0x6E, 0x6E, 0x73));
        // Pressed although it is not pressable, to show that the tile itself ignores the press and
        // does not merely look disabled.
        section.panel->tile()->press();
        QVERIFY(!section.dialog());
    }

    // Over the service double: the choice leaves as query parameters and as the same JSON body,
    // the double takes the object into its bin or erases it, the bin is reloaded and then the
    // objects list, which no longer holds the object.
    void aDeletionGoesAsChosenAndSaysSo_data()
    {
        QTest::addColumn<bool>("immediate");
        QTest::addColumn<bool>("wipe");
        QTest::addColumn<QString>("reason");
        // Compared as a whole object, so a superfluous or missing key fails as well. The query
        // checks also take from it whether a reason is expected at all.
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("toast");
        // The reason has blanks around it and holds & and #, which would break up a query string
        // if they were not percent-encoded. The body expects it trimmed but otherwise unchanged.
        QTest::newRow("into the bin, with the reset")
            << false << true << "  moved out & closed #2 "
            << QJsonObject{{"hard", false},
                           {"wipeDevice", true},
                           {"reason", "moved out & closed #2"}}
            << "The object was deleted and moved to the bin — it can still be restored.";
        // A reason of nothing but blanks counts as none: the key is left out of the body and of
        // the query instead of being sent empty.
        QTest::newRow("for good, without the reset")
            << true << false << "   " << QJsonObject{{"hard", true}, {"wipeDevice", false}}
            << "The object was deleted, data erased.";
    }
    void aDeletionGoesAsChosenAndSaysSo()
    {
        QFETCH(bool, immediate);
        QFETCH(bool, wipe);
        QFETCH(QString, reason);
        QFETCH(QJsonObject, body);
        QFETCH(QString, toast);
        OpenSection section;
        ObjectsListNotifier& list = section.open.session.scope->notifier(objectsListProvider);
        // The list is loaded first so that n-20 is in it. Without that, the later wait for its
        // absence would pass at once and prove nothing about the reload.
        QVERIFY(await(list.loadObjectsList()));
        // Reads the provider afresh at each call, so the same lambda serves as the check before
        // the deletion and as the condition of the wait after it.
        const auto listed = [&] {
            const auto& items = section.open.session.scope->read(objectsListProvider).items;
            return std::any_of(items.begin(), items.end(),
                               [](const MonitoredObject& o) { return o.id == u"n-20"; });
        };
        QVERIFY(listed());
        QVERIFY(section.loaded());
        QVERIFY(section.confirmInDialog(" 2002 ", immediate, wipe, reason));
        // The objects list is the last of the three requests, after the DELETE and the bin. Once
        // n-20 has left it the whole chain is done, and the checks below need no waits of their
        // own.
        QVERIFY(awaitUntil([&] { return !listed(); }));
        const auto sent = section.deletions();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().rawPath, "/api/v1/noda/objects/n-20");
        QCOMPARE(sent.first().json().toObject(), body);
        QCOMPARE(sent.first().query.queryItemValue("hard"), immediate ? "true" : "false");
        QCOMPARE(sent.first().query.queryItemValue("wipeDevice"), wipe ? "true" : "false");
        QCOMPARE(sent.first().query.hasQueryItem("reason"), body.contains("reason"));
        // Without FullyDecoded, QUrlQuery may hand back & and # still percent-encoded. When no
        // reason was sent both sides come out empty, so the hasQueryItem check above is the one
        // that tells a missing item from an empty one.
        QCOMPARE(sent.first().query.queryItemValue("reason", QUrl::FullyDecoded),
                 body.value("reason").toString());
        // Holds for both rows, the object in the bin and the object erased, so it does not tell
        // whether a restore is still possible.
        QVERIFY(section.state().isDeleted("n-20"));
        QCOMPARE(section.toasts(), QStringList{toast});
        QCOMPARE(section.panel->tileDescription(), "The object has been deleted.");
        QVERIFY(!section.panel->tile()->isPressable());

        // After the deletion: first the bin, then the objects list.
        QStringList after;
        // Raised at the DELETE and never lowered, which leaves out the loads made before it: the
        // first load of the objects list and the first load of the bin. The DELETE itself is
        // collected too, because the flag is set before the path is looked at.
        bool deleted = false;
        for (const auto& request : section.open.session.service.server().received()) {
            deleted = deleted || request.method == "DELETE";
            const bool ofTheList = request.rawPath.contains("/noda/objects") ||
                                   request.rawPath.contains("/hub/getObjects");
            if (deleted && ofTheList)
                after.append(QString::fromUtf8(request.method + ' ' + request.rawPath));
        }
        QCOMPARE(after,
                 (QStringList{"DELETE /api/v1/noda/objects/n-20", "GET /api/v1/noda/objects/trash",
                              "POST /api/v1/hub/getObjects/unified"}));
        // The double's own bin is read besides the panel's rows, so what the service holds and
        // what the user sees are checked separately.
        const QJsonArray bin =
            section.open.session.service.service().area<dev::DemoObjectTrash>().entries("c-100");
        const bool kept = std::any_of(bin.begin(), bin.end(), [](const QJsonValue& entry) {
            return entry[u"deviceId"].toString() == u"n-20";
        });
        // With "immediate" true the entry must be missing from both places; with it false, "moved
        // to the bin" must be true in both.
        QCOMPARE(kept, !immediate);
        QCOMPARE(binRowNames(*section.panel).contains("Pharmacy"), !immediate);
        // Just the binned row has an entry to look at. The fresh deletion stands first in the
        // items, and its reason is the trimmed one.
        if (!immediate)
            QCOMPARE(section.state().items.first().reason,
                     std::optional<QString>(body.value("reason").toString()));
        // The message is cleared from the state once it has been dealt with, while the toast stays
        // on the window. The load that follows changes the state again, and the toast list must
        // still hold one text.
        QVERIFY(awaitUntil([&] { return !section.state().message; }));
        // Each message once: the toast is not shown again by later changes of the bin.
        QVERIFY(await(section.open.session.scope->notifier(trashProvider).load()));
        QCOMPARE(section.toasts(), QStringList{toast});
    }

    void aRefusalShowsItsText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("409") << 409 << "The object cannot be deleted.";
        QTest::newRow("403")
            << 403
            << "Not enough rights: only the head of installation or the company owner can delete "
               "objects.";
        QTest::newRow("404") << 404 << "Object not found.";
    }
    void aRefusalShowsItsText()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        OpenSection section;
        QVERIFY(section.loaded());
        // Queued after the bin has loaded and before the confirmation, so that this reply answers
        // the DELETE. Its own text is "Refused", yet the toast expected goes by the status: 404
        // gives "Object not found."
        section.open.session.service.server().enqueue(
            "DELETE", "/api/v1/noda/objects/n-20",
            CannedReply::envelope(QJsonValue::Undefined, status, "Refused", status));
        QVERIFY(section.confirmInDialog("2002"));
        QVERIFY(awaitUntil([&] { return section.toasts() == QStringList{toast}; }));
        QVERIFY(!section.state().isDeleted("n-20"));
        // A refusal leaves the section as it was, so the user can try again.
        QVERIFY(section.panel->tile()->isPressable());
        // This test never loads the objects list itself, so any request here would come from the
        // reload that belongs to a successful deletion.
        QCOMPARE(section.open.session.service.requestsTo("hub/getObjects/unified").size(), 0);
    }

    void cancellingSendsNothing()
    {
        OpenSection section;
        QVERIFY(section.loaded());
        section.panel->tile()->press();
        // The right number is typed first, so that it is the cancel button, and not an unconfirmed
        // dialog, that keeps the request from going out.
        QTest::keyClicks(section.dialog()->confirmationField(), "2002");
        section.dialog()->cancelButton()->press();
        // Gives a request sent by mistake the time to reach the double; checked at once, the list
        // would be empty in either case.
        QTest::qWait(20);
        QVERIFY(section.deletions().isEmpty());
    }

    void aDeletionWhileTheBinIsBusyIsRefused()
    {
        OpenSection section;
        QVERIFY(section.loaded());
        // The delay of 300 ms keeps the restore under way during the checks below. The reply is
        // bound to n-501, so the first row of the bin has to be that object.
        section.open.session.service.server().enqueue(
            "POST", "/api/v1/noda/objects/n-501/restore",
            CannedReply::envelope(QJsonValue::Null).delayed(300));
        section.panel->restoreButtons().first()->press();
        // Checked with no wait after the press: busy is set at once, before the request is
        // answered, which leaves no gap for a second action.
        QVERIFY(section.state().busy);
        QVERIFY(!section.panel->tile()->isPressable());
        QVERIFY(section.panel->tile()->isBusy());
        QVERIFY(!section.panel->restoreButtons().first()->isPressable());
        // Goes past the locked tile straight to the notifier, which has to refuse by itself while
        // busy. The refusal is a finished future holding false, and no DELETE is sent.
        const QFuture<bool> refused = section.open.session.scope->notifier(trashProvider)
                                          .deleteObject("n-20", false, "", true);
        QVERIFY(await(refused));
        QVERIFY(!refused.result());
        QVERIFY(section.deletions().isEmpty());
        // The end of the restore clears busy, and with it the lock on the tile.
        QVERIFY(awaitUntil([&] { return !section.state().busy; }));
        QVERIFY(section.panel->tile()->isPressable());
    }

    // After one object's deletion another object's section starts usable.
    void anotherObjectsSectionStartsUsable()
    {
        // No OpenSection here, because the deletion has to be over before the first panel is
        // built, and two panels have to share one scope.
        SettingsSession open;
        open.session.service.server().enqueue("DELETE", "/api/v1/noda/objects/n-20",
                                              CannedReply::envelope(QJsonValue::Null));
        QVERIFY(await(
            open.session.scope->notifier(trashProvider).deleteObject("n-20", false, "", true)));
        auto* column = new QVBoxLayout(&open.window);
        auto* deleted = new DeleteObjectPanel(*open.session.scope, "n-20", "Pharmacy", "2002",
                                              false, &open.window);
        auto* other =
            new DeleteObjectPanel(*open.session.scope, "n-21", "Shop", "2003", false, &open.window);
        column->addWidget(deleted);
        column->addWidget(other);
        // This panel was built after the deletion and learns of it from the shared state. The mark
        // is kept by object id, so n-21 beside it is not affected.
        QCOMPARE(deleted->tileDescription(), "The object has been deleted.");
        QVERIFY(!deleted->tile()->isPressable());
        QCOMPARE(other->tileDescription(),
                 "Erases the object: card, configuration, people and photos. The device stays.");
        QVERIFY(other->tile()->isPressable());
    }

    void anObjectWithoutANumberIsConfirmedByItsDeviceId()
    {
        // A number made of blanks counts as no number, so the dialog falls back to asking for the
        // device id, n-20.
        OpenSection section(false, "n-20", "  ");
        QVERIFY(section.loaded());
        section.panel->tile()->press();
        QCOMPARE(section.dialog()->findChild<QLabel*>("deleteConfirmationValue")->text(), "n-20");
        QTest::keyClicks(section.dialog()->confirmationField(), "n-20");
        QVERIFY(section.dialog()->canDelete());
    }

    // The whole road: the settings dialog deletes the pharmacy into the bin, "/trash" lists it,
    // and it is restored from there into the objects list.
    void aDeletedObjectIsRestoredFromTheBinPage()
    {
        SettingsSession open;
        // The card opened from the loaded list.
        QVERIFY(await(open.session.scope->notifier(objectsListProvider).loadObjectsList()));
        const auto listed = [&] {
            const auto& items = open.session.scope->read(objectsListProvider).items;
            return std::any_of(items.begin(), items.end(),
                               [](const auto& o) { return o.id == u"n-20"; });
        };
        QVERIFY(listed());
        showObjectSettingsDialog(&open.window, *open.session.scope, settingsPharmacy());
        auto* dialog = shownOver<ObjectSettingsDialog>(open.window);
        QVERIFY(dialog);
        for (ObjectSettingsNavItem* item : dialog->menuItems()) {
            if (item->entry().section == ObjectSettingsSection::deleteObject)
                item->press();
        }
        // The cast gives null when the menu opened some other panel, and the check below stops the
        // test there.
        auto* section = dynamic_cast<DeleteObjectPanel*>(dialog->panel());
        QVERIFY(section);
        // The same wait as OpenSection::loaded(), written out because this panel belongs to the
        // settings dialog and not to the fixture.
        QVERIFY(awaitUntil([&] {
            return !open.session.service.requestsTo("noda/objects/trash").isEmpty() &&
                   !open.session.scope->read(trashProvider).loading;
        }));
        section->tile()->press();
        auto* asked = shownOver<DeleteObjectDialog>(open.window);
        QVERIFY(asked);
        QTest::keyClicks(asked->confirmationField(), "2002");
        // Return in the field confirms just as the delete button does, once the text typed is the
        // one asked for.
        QTest::keyClick(asked->confirmationField(), Qt::Key_Return);
        QVERIFY(
            awaitUntil([&] { return open.session.scope->read(trashProvider).isDeleted("n-20"); }));
        // The list is reloaded after the deletion is already marked in the bin's state, so it
        // needs a wait of its own.
        QVERIFY(awaitUntil([&] { return !listed(); }));

        // The bin page stands in a window of its own but uses the same scope, which ties it to the
        // deletion made through the dialog.
        QWidget page;
        auto* pageColumn = new QVBoxLayout(&page);
        auto* bin = new TrashScreen(*open.session.scope, &page);
        pageColumn->addWidget(bin);
        page.resize(1366, 768);
        page.show();
        // An unchecked cast: it holds as long as the view is given the TrashListModel directly,
        // and would have to change if a proxy model came between them.
        auto* model = static_cast<TrashListModel*>(bin->list()->model());
        int row = -1;
        // The wait also finds the row: row stays -1 until the model lists n-20, and then keeps its
        // index for the checks below.
        QVERIFY(awaitUntil([&] {
            for (int i = 0; i < model->rowCount(); ++i) {
                if (model->entryAt(i).deviceId == u"n-20")
                    row = i;
            }
            return row >= 0;
        }));
        QCOMPARE(model->entryAt(row).objectName, "Pharmacy");
        QVERIFY(model->canRestore(row));
        // The first load and the reload after the deletion have already been counted, so a higher
        // number than this can only come from after this point.
        const qsizetype reloadsBefore =
            open.session.service.requestsTo("hub/getObjects/unified").size();
        bin->restoreRow(row);
        // Listed again by the service, after the generated objects, and the list reloaded.
        QVERIFY(awaitUntil([&] {
            const auto rows =
                open.session.service.service().area<dev::DemoObjects>().rowsOf("c-100");
            return std::any_of(rows.begin(), rows.end(), [](const dev::DemoObjects::Row& r) {
                return r.element.value("object").toObject().value("id").toString() == u"n-20";
            });
        }));
        QVERIFY(awaitUntil([&] {
            return open.session.service.requestsTo("hub/getObjects/unified").size() > reloadsBefore;
        }));
        // The six entries from the start and the pharmacy made seven; the restore takes one away
        // again.
        QVERIFY(awaitUntil([&] { return model->rowCount() == 6; }));
    }
};

// The moc include has to follow, because the class with Q_OBJECT is defined in this source file
// and not in a header.
ZT_WIDGET_TEST_MAIN(DeleteObjectPanelTest)
#include "DeleteObjectPanelTest.moc"
