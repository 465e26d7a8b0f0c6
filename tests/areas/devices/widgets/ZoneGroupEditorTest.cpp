/*
 * Opens the editor on a plain window and works it through its parts, which are found by object
 * name, typed into and pressed. The future from showZoneGroupEditor tells whether the editor has
 * finished and with what answer. Where a case needs a real record it lists the device first and
 * passes one in; the outcome is then read from a new list or from the demo server's stored writes.
 * Refusals are set on that same store before the editor opens. The byte limit case needs neither
 * session nor editor, just the text field with its formatter.
 */
#include "areas/devices/widgets/config/ZoneGroupEditor.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceRequests.h"
#include "areas/devices/config/DeviceConfigLoads.h"
#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "areas/devices/widgets/config/Utf8ByteLimitFormatter.h"
#include "areas/devices/widgets/config/ZoneBypassPanel.h"
#include "devserver/DemoDeviceLists.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::DemoDeviceConfigWrites;
using dev::DemoDeviceLists;

namespace zone_group_editor_test {

const QString kArmed = QStringLiteral("This object is armed.");

// Gives null when the window has no editor, which part() relies on.
OverlayDialog* openEditor(QWidget& window)
{
    return window.findChild<OverlayDialog*>("zoneGroupEditor");
}

// Searches inside the editor, not the whole window, so a widget of the same name elsewhere is not
// picked up. The result is null both without an editor and without such a part. It is looked up
// afresh at each call, so no pointer is kept across a change in the form.
template <class W> W* part(QWidget& window, const char* name)
{
    OverlayDialog* editor = openEditor(window);
    return editor ? editor->findChild<W*>(QLatin1StringView(name)) : nullptr;
}

// Loads the records with the session's own clients, so a second call after a save shows what the
// service now answers. The partition fills two fields of the request: whether there is one, and
// which.
QList<QJsonObject> listed(SignedIn& session, const QString& deviceId, bool noda,
                          DeviceConfigMode mode, std::optional<int> partition = std::nullopt)
{
    auto loaded =
        loadDeviceConfigRecords(session.scope->read(deviceApiClientsProvider),
                                {deviceId, noda, partition.has_value(), partition}, mode, false);
    // When the wait fails the list is empty, and recordOf then finds nothing in it.
    if (!await(loaded))
        return {};
    return loaded.result();
}

// The number is read according to the mode, so the same search serves zones and groups. The record
// is returned as a copy, since callers pass a temporary list that is gone after the call.
std::optional<QJsonObject> recordOf(const QList<QJsonObject>& records, DeviceConfigMode mode,
                                    int number)
{
    for (const QJsonObject& record : records) {
        if (recordNumber(record, mode) == number)
            return record;
    }
    return std::nullopt;
}

} // namespace zone_group_editor_test

using namespace zone_group_editor_test;

// The zone and group editor over the service double on real sockets: what it saves along each
// path and what the next list shows, deletion, the bypass under a notice, the refusals, and
// the name field's byte limit however the text arrives.
class ZoneGroupEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The texts are state shared by the whole process, and the expected banners are in English, so
    // the language is set before each row.
    void init() { setCurrentTexts(AppTextsEn); }
    // Puts Russian back after each row, so that the English set above does not outlast it.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // A zone edited, one made of a free slot, and a virtual partition's zone, each along its
    // own path, answer true and show in the next list.
    void aSavedRecordShowsInTheNextList_data()
    {
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<bool>("noda");
        // 0 stands for no partition, as the column holds plain ints; the test turns it into an
        // empty optional.
        QTest::addColumn<int>("partition");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("isNew");
        QTest::newRow("noda zone edited")
            << "n-20" << true << 0 << int(DeviceConfigMode::zones) << 1 << false;
        // Free slots are in the list too: record 8 has to be found there before the editor can
        // make a zone of it.
        QTest::newRow("hub device zone in a free slot")
            << "d-11" << false << 0 << int(DeviceConfigMode::zones) << 8 << true;
        QTest::newRow("virtual partition's zone")
            << "n-20" << true << 1 << int(DeviceConfigMode::zones) << 3 << false;
        QTest::newRow("hub device group in a free slot")
            << "d-11" << false << 0 << int(DeviceConfigMode::partitions) << 4 << true;
    }
    void aSavedRecordShowsInTheNextList()
    {
        QFETCH(QString, deviceId);
        QFETCH(bool, noda);
        QFETCH(int, partition);
        QFETCH(int, mode);
        QFETCH(int, number);
        QFETCH(bool, isNew);
        SignedIn session({.login = kInstaller});
        // For the virtual partition's row this gives 1, for the other three an empty optional; the
        // same value goes to the editor and to both lists.
        const std::optional<int> virtualPartition =
            partition ? std::optional<int>(partition) : std::nullopt;
        const auto configMode = DeviceConfigMode(mode);
        const std::optional<QJsonObject> record = recordOf(
            listed(session, deviceId, noda, configMode, virtualPartition), configMode, number);
        QVERIFY(record);
        QWidget window;
        window.resize(1280, 800);
        window.show();
        ZoneGroupEditorInputs inputs;
        inputs.deviceId = deviceId;
        inputs.mode = configMode;
        inputs.record = *record;
        inputs.noda = noda;
        inputs.partitionNames = {{1, "Hall"}, {2, "Store"}};
        inputs.partition = virtualPartition;
        inputs.isNew = isNew;
        QFuture<bool> saved = showZoneGroupEditor(&window, *session.scope, inputs);
        auto* name = part<DialogTextField>(window, "nameField");
        QVERIFY(name);
        name->field()->clear();
        // The spaces around the name are deliberate: the list is expected to show "Kitchen"
        // without them.
        QTest::keyClicks(name->field(), "  Kitchen ");
        auto* save = part<DialogActionButton>(window, "editorSave");
        // Only a zone may still lack something at this point; a group has to be ready to save once
        // it has a name.
        QVERIFY(save->isEnabled() || configMode == DeviceConfigMode::zones);
        if (!save->isEnabled()) {
            // A free slot names no group: the zone takes the first the device has.
            auto* picker = part<QWidget>(window, "groupPicker");
            auto* box = picker->findChild<QComboBox*>();
            // Two entries are expected, as many as partitionNames holds.
            QVERIFY(box && box->count() == 2);
            // A combo box emits activated when the user picks an entry, not when code sets the
            // index, so the signal is emitted by hand, with 0 for the first entry.
            Q_EMIT box->activated(0);
        }
        QVERIFY(save->isEnabled());
        save->press();
        // The wait shows that the editor finished; the result on the next line shows that it did
        // so by saving.
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        const std::optional<QJsonObject> shown = recordOf(
            listed(session, deviceId, noda, configMode, virtualPartition), configMode, number);
        QVERIFY(shown);
        QCOMPARE(shown->value("name"), QJsonValue("Kitchen"));
        // Matters most for the two free slots: saving has to enable the record as well as name it.
        QCOMPARE(shown->value("enabled"), QJsonValue(true));
    }

    // Deletion is a write of the same record with enabled false, so the case checks the stored
    // flag, the name left as it was, and how the next list reads the group.
    void aDeletedGroupIsSavedDisabled()
    {
        SignedIn session({.login = kInstaller});
        const std::optional<QJsonObject> record =
            recordOf(listed(session, "n-20", true, DeviceConfigMode::partitions),
                     DeviceConfigMode::partitions, 2);
        QVERIFY(record);
        QWidget window;
        window.resize(1280, 800);
        window.show();
        ZoneGroupEditorInputs inputs;
        inputs.deviceId = "n-20";
        inputs.mode = DeviceConfigMode::partitions;
        inputs.record = *record;
        QFuture<bool> saved = showZoneGroupEditor(&window, *session.scope, inputs);
        part<DialogActionButton>(window, "editorDelete")->press();
        // The delete button brings up a confirmation, which is looked up from the window because
        // it need not lie inside the editor; the case presses it before waiting for the future.
        auto* confirm = window.findChild<Surface*>("deletionConfirm");
        QVERIFY(confirm);
        confirm->press();
        QVERIFY(await(saved));
        // A deletion answers true, just as a save does.
        QVERIFY(saved.result());
        const auto& writes = session.service.service().area<DemoDeviceLists>().configWrites();
        // Reads the write as the server keeps it, for group 2 in the device's own list.
        const std::optional<QJsonObject> stored =
            writes.written(DemoDeviceConfigWrites::deviceList("n-20"), "partitions", 2);
        QVERIFY(stored);
        QCOMPARE(stored->value("enabled"), QJsonValue(false));
        QCOMPARE(stored->value("name"), QJsonValue(record->value("name")));
        // Saved disabled, the group is a free slot again.
        const std::optional<QJsonObject> shown =
            recordOf(listed(session, "n-20", true, DeviceConfigMode::partitions),
                     DeviceConfigMode::partitions, 2);
        QVERIFY(!isRecordEnabled(*shown));
    }

    // On an armed device the form only shows the record, and the bypass still goes through
    // unless the device is offline; a refusal shows in the banner and the editor stays open.
    void theBypassWorksUnderANotice_data()
    {
        QTest::addColumn<bool>("offline");
        // A refusal of 0 means that the server accepts the command; other values are the status it
        // answers with.
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("banner");
        QTest::newRow("armed") << false << 0 << "";
        QTest::newRow("armed and offline") << true << 0 << "";
        QTest::newRow("refused") << false << 409 << "Command failed";
        // A redirect counts as a refusal: 302 brings the same banner as 409.
        QTest::newRow("redirected") << false << 302 << "Command failed";
    }
    void theBypassWorksUnderANotice()
    {
        QFETCH(bool, offline);
        QFETCH(int, refusal);
        QFETCH(QString, banner);
        SignedIn session({.login = kInstaller});
        auto& writes = session.service.service().area<DemoDeviceLists>().configWrites();
        // Set before the button is pressed, so the bypass command itself meets the refusal.
        if (refusal)
            writes.refuseWrites("n-20", refusal);
        QWidget window;
        window.resize(1280, 800);
        window.show();
        ZoneGroupEditorInputs inputs;
        inputs.deviceId = "n-20";
        inputs.record = jsonObject(R"({"zoneNum":2,"name":"Hall","algorithmId":1})");
        inputs.notice = kArmed;
        inputs.offline = offline;
        QFuture<bool> closed = showZoneGroupEditor(&window, *session.scope, inputs);
        // The notice disables the form and both of its buttons, while the bypass button depends on
        // the connection alone.
        QVERIFY(!part<QWidget>(window, "editorForm")->isEnabled());
        QVERIFY(!part<DialogActionButton>(window, "editorSave")->isEnabled());
        QVERIFY(!part<DialogActionButton>(window, "editorDelete")->isEnabled());
        auto* bypass = part<DialogActionButton>(window, "bypassZone");
        QCOMPARE(bypass->isEnabled(), !offline);
        // The disabled button was all there was to check; offline there is no command to follow.
        if (offline)
            return;
        bypass->press();
        // The button being enabled again marks the end of the command. It is looked up at each
        // poll, so the check does not depend on the button pressed above still being there.
        QVERIFY(awaitUntil(
            [&] { return part<DialogActionButton>(window, "bypassZone")->isEnabled(); }));
        auto* shownBanner = part<CommandErrorBanner>(window, "commandErrorBanner");
        // A missing banner is read as an empty string, which equals the empty text in the rows
        // without a refusal.
        QCOMPARE(shownBanner ? shownBanner->messageText() : QString(), banner);
        // A refused command must leave nothing stored for zone 2, hence the empty optional; an
        // accepted one leaves true.
        QCOMPARE(writes.bypass("n-20", 2), refusal ? std::nullopt : std::optional<bool>(true));
        // The bypass does not end the editor, whether it was accepted or refused.
        QVERIFY(!closed.isFinished());
        // An accepted bypass must also reach the live state: the zone is fetched again and has to
        // report itself bypassed.
        if (!refusal) {
            auto runtime =
                fetchZonesRuntime(session.scope->read(deviceApiClientsProvider), "n-20", true);
            QVERIFY(await(runtime));
            const std::optional<QJsonObject> zone =
                recordOf(runtime.result(), DeviceConfigMode::zones, 2);
            QCOMPARE(zone->value("bypassed"), QJsonValue(true));
        }
    }

    // A refused or redirected save says why in the banner; the editor keeps what was entered.
    void aRefusedSaveStaysOpen_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("banner");
        QTest::newRow("403") << 403 << "Insufficient rights for the operation.";
        QTest::newRow("404") << 404 << "Record or endpoint not found.";
        // An empty banner here means that some text is required but its wording is left open.
        QTest::newRow("302") << 302 << "";
        // Status 0 sets no refusal; the save fails because the record carries no number.
        QTest::newRow("no number") << 0 << "Could not determine the record number.";
    }
    void aRefusedSaveStaysOpen()
    {
        QFETCH(int, status);
        QFETCH(QString, banner);
        SignedIn session({.login = kInstaller});
        auto& writes = session.service.service().area<DemoDeviceLists>().configWrites();
        if (status)
            writes.refuseWrites("n-20", status);
        QWidget window;
        window.resize(1280, 800);
        window.show();
        ZoneGroupEditorInputs inputs;
        inputs.deviceId = "n-20";
        inputs.mode = DeviceConfigMode::partitions;
        // Without partitionNum the editor cannot tell which record to write, so that row gets the
        // message about the number.
        inputs.record = status ? jsonObject(R"({"partitionNum":1,"name":"Hall"})")
                               : jsonObject(R"({"name":"Hall"})");
        QFuture<bool> closed = showZoneGroupEditor(&window, *session.scope, inputs);
        part<DialogActionButton>(window, "editorSave")->press();
        QVERIFY(awaitUntil([&] { return part<CommandErrorBanner>(window, "commandErrorBanner"); }));
        const QString shown = part<CommandErrorBanner>(window, "commandErrorBanner")->messageText();
        // Checked in all rows, since the 302 row has no exact text to compare with.
        QVERIFY2(!shown.isEmpty(), qPrintable(shown));
        if (!banner.isEmpty())
            QCOMPARE(shown, banner);
        QVERIFY(!closed.isFinished());
        QCOMPARE(part<DialogTextField>(window, "nameField")->text(), QStringLiteral("Hall"));
        // Save is enabled again after the failure, so the user can try once more with the name
        // still in place.
        QVERIFY(part<DialogActionButton>(window, "editorSave")->isEnabled());
    }

    // However the text arrives, typed, pasted or committed by an input method, it keeps within
    // the limit and whole characters.
    void theNameFieldKeepsItsByteLimit_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        // One character of four bytes in UTF-8 and two QChars, so a careless cut could split it.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x94\xA5");
        // The names are local to this function, so the test compares bare numbers: 0 is typed, 1
        // pasted, and anything else composed. A change of order here has to be made there too.
        enum
        {
            typed,
            pasted,
            composed
        };
        // Each of these letters takes two bytes: 19 make 38 and fit into 39, while the twentieth
        // would make 40.
        QTest::newRow("typed Cyrillic")
            << int(typed) << QString(20, u'Ж') << 39 << QString(19, u'Ж');
        // An odd limit again: 15 letters make 30 bytes, and a sixteenth would need 32 of the 31.
        QTest::newRow("pasted 10,000 characters")
            << int(pasted) << QString(10000, u'ж') << 31 << QString(15, u'ж');
        // The 37 letters leave two bytes of 39 and the emoji needs four, so it is dropped whole
        // and not cut in half.
        QTest::newRow("pasted emoji at the limit")
            << int(pasted) << QString(37, u'a') + emoji << 39 << QString(37, u'a');
        QTest::newRow("committed by an input method")
            << int(composed) << QString(25, u'ә') << 39 << QString(19, u'ә');
    }
    void theNameFieldKeepsItsByteLimit()
    {
        QFETCH(int, how);
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        QWidget window;
        QStringList edits;
        auto* field =
            new DialogTextField("Name", QString(),
                                {.masked = false,
                                 .keyboard = Qt::ImhNone,
                                 .hint = QString(),
                                 .formatter = new Utf8ByteLimitFormatter(limit),
                                 .onChange = [&edits](const QString& now) { edits << now; }},
                                &window);
        window.show();
        QLineEdit* edit = field->field();
        edit->setFocus();
        if (how == 0) {
            // One key a character, as a keyboard layout of that alphabet sends them.
            for (const QChar letter : text) {
                // The key code is 0 and the letter travels as the event's text, which is what a
                // line edit inserts.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
                QApplication::sendEvent(edit, &press);
            }
        } else if (how == 1) {
            edit->insert(text);
        } else {
            // Text still being composed is not part of text(), so the field reads empty until the
            // commit; the limit is then applied to the committed string.
            QInputMethodEvent composing(text, {});
            QApplication::sendEvent(edit, &composing);
            QCOMPARE(edit->text(), QString());
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(edit, &commit);
        }
        QCOMPARE(edit->text(), kept);
        // Shortening the text must not leave the cursor beyond its new end.
        QVERIFY(edit->cursorPosition() <= edit->text().size());
        QVERIFY(edit->text().toUtf8().size() <= limit);
        // For typed and composed text, the last value reported to onChange must be the shortened
        // one, not the raw input.
        if (how != 1)
            QCOMPARE(edits.last(), kept);
    }
};

ZT_WIDGET_TEST_MAIN(ZoneGroupEditorTest)
#include "ZoneGroupEditorTest.moc"
