/*
 * Checks the dialog that creates or edits a response team: its prefilled fields, the body it sends
 * and how it ends. EditorWindow signs in, installs the roster double and waits for the company id
 * before a test may open the dialog, because the group requests carry a company id in their path.
 * The absence or presence of a team passed to open() selects create or edit. Saves are followed
 * through the requests the service received, the count of list loads and the toasts.
 */
#include "areas/company/widgets/teams/ResponseTeamEditorDialog.h"

#include "TeamRosterDouble.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/teams/ResponseTeamsListNotifier.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/MessageTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

// Needed for a test column that holds a pointer to a text; the macro has to stand in the global
// namespace.
Q_DECLARE_METATYPE(const zt::Text*)

namespace {

struct EditorWindow
{
    SignedIn console;
    TeamRosterDouble roster;
    QWidget window;

    EditorWindow()
    {
        roster.fill(2);
        roster.install(console.service.server());
        // Called for its effect, as the result is dropped: asking for the notifier comes before
        // the wait for the company id.
        console.scope->notifier(companyProvider);
        awaitUntil([this] {
            return !console.scope->notifier(companyProvider).currentCompanyId().isEmpty();
        });
        window.resize(1280, 800);
        window.show();
        window.activateWindow();
        // The check that the first field has the focus needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    ResponseTeamEditorDialog* open(std::optional<ResponseTeam> team)
    {
        auto* dialog = new ResponseTeamEditorDialog(*console.scope, &window, std::move(team));
        dialog->open();
        return dialog;
    }

    QList<dev::ReceivedRequest> writesTo(const QString& tail) const
    {
        return console.service.requestsTo(QStringLiteral("company/c-100/group/") + tail);
    }

    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }
};

// The field is an index into fields(): 0 is the call sign, 2 the phones, 3 the base address.
// insert() adds at the cursor, so clear() first removes any prefilled text.
void type(ResponseTeamEditorDialog* dialog, int field, const QString& text)
{
    QLineEdit* line = dialog->fields()[field]->field();
    line->clear();
    line->insert(text);
}

} // namespace

class ResponseTeamEditorDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Titles and labels are compared with English literals, so the language is set anew for each
    // row.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The six fields in their order, prefilled from the team in edit mode: the phones joined,
    // the base as the service listed it.
    void prefillsTheFields_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("texts");
        const QStringList labels{"Call sign",    "Number",  "Phones (comma separated)",
                                 "Base address", "Vehicle", "Plate no."};
        QTest::newRow("create") << false << "Add team" << labels
                                << QStringList{"", "", "", "", "", ""};
        // The two phones are joined with a comma and a blank. The enabled flag and the employee's
        // name have no field, so they appear nowhere in this list.
        QTest::newRow("edit") << true << "Edit team" << labels
                              << QStringList{"Беркут-1", "7",         "+7 701 1, +7 701 2",
                                             "Абая 10",  "Lada Niva", "123 ABC 02"};
    }

    void prefillsTheFields()
    {
        QFETCH(bool, editing);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, texts);
        EditorWindow w;
        std::optional<ResponseTeam> team;
        if (editing)
            team = ResponseTeam{.id = "1",
                                .callSign = "Беркут-1",
                                .number = "7",
                                .phones = {"+7 701 1", "+7 701 2"},
                                .vehicle = "Lada Niva",
                                .vehicleRegistrationNumber = "123 ABC 02",
                                .enabled = true,
                                .employeeName = "",
                                .dislocationAddress = "Абая 10"};
        auto* dialog = w.open(team);
        QCOMPARE(dialog->titleText(), title);
        QStringList shownLabels;
        QStringList shownTexts;
        for (LabeledTextField* field : dialog->fields()) {
            shownLabels << field->label()->text();
            shownTexts << field->text();
        }
        QCOMPARE(shownLabels, labels);
        QCOMPARE(shownTexts, texts);
        QVERIFY(dialog->fields().first()->field()->hasFocus());
    }

    // The body goes with its keys in order, texts trimmed, the phones split; a finished save
    // closes the dialog after the list has reloaded.
    void sendsTheTeamAndCloses_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("path");
        QTest::newRow("create") << false << "create";
        QTest::newRow("edit") << true << "1/edit";
    }

    void sendsTheTeamAndCloses()
    {
        QFETCH(bool, editing);
        QFETCH(QString, path);
        EditorWindow w;
        std::optional<ResponseTeam> team;
        if (editing) {
            // Only the id is filled in. With the other fields empty, both modes must send the same
            // body and differ in the path alone.
            team.emplace();
            team->id = "1";
        }
        auto* dialog = w.open(team);
        type(dialog, 0, "  Сокол ");
        // Splitting at the commas gives four pieces, two of them blank; the blank ones are dropped
        // and the others trimmed, which leaves the two numbers.
        type(dialog, 2, " +7 701 1 ,, +7 701 2, ");
        type(dialog, 3, " Абая 10 ");
        // The count before the save, so that the reload of the list shows as exactly one more.
        const qsizetype listed = w.console.service.requestsTo("company/c-100/group/filter").size();
        QPointer<ResponseTeamEditorDialog> alive = dialog;
        dialog->saveButton()->press();
        // Checked right after the press, with no waiting: both buttons must be locked before an
        // answer can arrive.
        QVERIFY(dialog->isSaving());
        QVERIFY(!dialog->saveButton()->isEnabled());
        QVERIFY(!dialog->cancelButton()->isEnabled());
        QTRY_VERIFY(!alive || alive->isClosed());
        const QList<dev::ReceivedRequest> sent = w.writesTo(path);
        QCOMPARE(sent.size(), 1);
        // Fields left alone are sent as empty strings, not left out.
        QCOMPARE(sent.first().json().toObject(),
                 (QJsonObject{{"callSign", "Сокол"},
                              {"number", ""},
                              {"phones", QJsonArray{"+7 701 1", "+7 701 2"}},
                              {"dislocationAddress", "Абая 10"},
                              {"vehicle", ""},
                              {"vehicleRegistrationNumber", ""}}));
        // Not polled: by the time the dialog is closed the reload must already have been
        // requested.
        QCOMPARE(w.console.service.requestsTo("company/c-100/group/filter").size(), listed + 1);
        QVERIFY(w.toasts().isEmpty());
    }

    // A refusal or a failing service keeps the dialog open with what was typed, enables it
    // again and says why.
    void aFailedSaveKeepsTheTeam_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        // A pointer, because QtTest runs the data function before init() sets English; the text is
        // looked up only inside the test, by calling it.
        QTest::addColumn<const Text*>("toast");
        QTest::newRow("400 with an error envelope") << 400 << 400 << &MessageTexts::saveFailed;
        QTest::newRow("403") << 403 << 403 << &MessageTexts::saveForbidden;
        // The HTTP status and the envelope's code are set apart, so a refusal under status 200
        // must be caught by its code.
        QTest::newRow("200 with a refusing code") << 200 << 7 << &MessageTexts::saveFailed;
        QTest::newRow("500") << 500 << 500 << &MessageTexts::saveServerError;
    }

    void aFailedSaveKeepsTheTeam()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(const Text*, toast);
        EditorWindow w;
        w.roster.writeStatus = status;
        w.roster.writeCode = code;
        auto* dialog = w.open(std::nullopt);
        type(dialog, 0, "Сокол");
        const qsizetype listed = w.console.service.requestsTo("company/c-100/group/filter").size();
        dialog->saveButton()->press();
        QTRY_COMPARE(w.toasts().size(), 1);
        QCOMPARE(w.toasts().first(), (*toast)());
        QVERIFY(!dialog->isClosed());
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isSaving());
        QVERIFY(dialog->saveButton()->isEnabled());
        QCOMPARE(dialog->fields()[0]->text(), "Сокол");
        // The save failed, so the list must not be asked for again.
        QCOMPARE(w.console.service.requestsTo("company/c-100/group/filter").size(), listed);
    }
};

ZT_WIDGET_TEST_MAIN(ResponseTeamEditorDialogTest)
#include "ResponseTeamEditorDialogTest.moc"
