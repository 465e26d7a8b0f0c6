/*
 * Runs the employees page against the in-process service double: the list with its search and role
 * tabs, the column widths, the photos, the access switch, and the dialogs for viewing, editing,
 * adding and deleting. Apart from the column test, the tests build an EmployeesWindow, find an
 * employee's row by id and act on the page or its dialogs. Results are read from the toasts, from
 * the requests the double has received and from the table model. A change shows in the model once
 * the list has been read again, so tests wait for the request or toast first and for the end of
 * loading after it.
 */
#include "areas/company/widgets/employees/EmployeesPage.h"

#include "areas/company/CompanyNotifier.h"
#include "areas/company/employees/EmployeesNotifier.h"
#include "areas/company/texts/EmployeesTexts.h"
#include "areas/company/widgets/employees/EmployeeColumns.h"
#include "areas/company/widgets/employees/EmployeeDeleteQuestion.h"
#include "areas/company/widgets/employees/EmployeeDialogs.h"
#include "areas/company/widgets/employees/EmployeesTableModel.h"
#include "areas/company/widgets/employees/RoleSelectionEditor.h"
#include "devserver/DemoCompanyEmployees.h"
#include "devserver/DemoObjectPhotos.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeFileOpenDialog.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>

using namespace zt;
using namespace zt::testing;

namespace employeespagetest {

struct EmployeesWindow
{
    // Has to stay above the console, whose initialiser passes it on as an override: members are
    // initialised in the order of their declaration.
    std::shared_ptr<FakeFileOpenDialog> files = std::make_shared<FakeFileOpenDialog>();
    SignedIn console{
        {.login = kDispatcher, .overrides = {fileOpenDialogProvider.overrideWithValue(files)}}};
    QWidget window;
    // Null until the page is made; the window then owns it.
    EmployeesPage* page = nullptr;

    EmployeesWindow()
    {
        setCurrentTexts(AppTextsEn);
        window.resize(1280, 800);
        // Given the window as parent, the layout installs itself there; window.layout() finds it
        // when the page is added.
        new QVBoxLayout(&window);
        console.scope->notifier(companyProvider);
        // The employees are loaded by company, so the page is not made before the company's id is
        // known.
        awaitUntil([this] {
            return !console.scope->notifier(companyProvider).currentCompanyId().isEmpty();
        });
    }
    ~EmployeesWindow() { setCurrentTexts(AppTextsRu); }

    // The trailing underscore is there because double is a keyword.
    dev::DemoCompanyEmployees& double_()
    {
        return console.service.service().area<dev::DemoCompanyEmployees>();
    }
    const EmployeesState& state() { return console.scope->read(employeesProvider); }
    // Waits for the rows, for the end of loading and for the roles: the role editors in the
    // dialogs are built from the roles, and a list on its own would let a test open them too
    // early.
    void open()
    {
        page = new EmployeesPage(*console.scope, &window);
        window.layout()->addWidget(page);
        window.show();
        awaitUntil([this] {
            return page->model()->rowCount() > 0 && !state().loading && !state().roles.isEmpty();
        });
    }
    // The row among those shown now, or -1 when the filter hides the employee. A reload can move
    // rows, so tests ask again instead of keeping the number.
    int rowOf(const QString& id) const
    {
        const QList<CompanyEmployee>& shown = page->model()->employees();
        for (int row = 0; row < shown.size(); ++row) {
            if (shown.at(row).id == id)
                return row;
        }
        return -1;
    }
    QStringList toasts()
    {
        QStringList out;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            out << toast->card()->text();
        return out;
    }
    // How often the list itself was requested; an unchanged count shows that filtering works on
    // the rows already loaded.
    int loads() const
    {
        return int(console.service.requestsTo("company/employee/by-company").size());
    }
    // The open dialog of that kind; the dialogs have no meta-object of their own.
    template <class T> T* dialog() const
    {
        // Searches all descendants and takes the first visible match. The cast also accepts a base
        // class, so dialog<EmployeesDialogFrame>() finds whichever of the dialogs derived from it
        // is open; closed ones awaiting deletion are passed over.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<T*>(child); found && found->isVisible())
                return found;
        }
        return nullptr;
    }
};

} // namespace employeespagetest

using namespace employeespagetest;

class EmployeesPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first load shows the progress, then every employee; the search and the tabs filter
    // at once, without a request.
    void theListAndItsFilters()
    {
        EmployeesWindow w;
        w.page = new EmployeesPage(*w.console.scope, &w.window);
        w.window.layout()->addWidget(w.page);
        w.window.show();
        // Made by hand above, because open() would return with the progress already gone.
        awaitUntil([&w] { return w.state().loading; });
        QVERIFY(w.page->showsProgress());
        awaitUntil(
            [&w] { return w.page->model()->rowCount() == 30 && !w.state().roles.isEmpty(); });
        // The one request of the first load, compared again after the filters have been used.
        QCOMPARE(w.loads(), 1);
        QCOMPARE(w.page->highlightedTab(), 0);
        QCOMPARE(w.page->tabs().size(), w.state().roleOptions.size());
        // The count is checked on the next line without a wait, so the filter has to work within
        // setText(): 30 rows become 10.
        w.page->search()->setText(QStringLiteral("STAFF1"));
        QCOMPARE(w.page->model()->rowCount(), 10);
        w.page->search()->setText(QStringLiteral("nobody at all"));
        QVERIFY(w.page->showsNothingFound());
        // Cleared so that the single row found below is the work of the tab alone.
        w.page->search()->clear();
        // The service's role names are compared with the labels of the language: the
        // company's own role matches in any language.
        const int night = int(w.state().roleOptions.indexOf("Ночная смена"));
        // Tabs stand in the order of roleOptions, so the label's index there is also the tab's.
        w.page->tabs().at(night)->press();
        QCOMPARE(w.page->model()->rowCount(), 1);
        QCOMPARE(w.page->model()->employeeAt(0).id, QStringLiteral("e-8"));
        QCOMPARE(w.page->highlightedTab(), night);
        QCOMPARE(w.loads(), 1);
        // The label gone with a role reload: no tab lit, the filter still applied.
        w.double_().setRolesReply(dev::CannedReply::envelope(QJsonArray{}));
        // The double now answers with no roles at all, so the reload drops the label whose tab was
        // pressed.
        QVERIFY(await(w.console.scope->notifier(employeesProvider).loadInviteRoles()));
        QCOMPARE(w.page->highlightedTab(), -1);
        // Still the one row of that role: losing the tab does not widen the list.
        QCOMPARE(w.page->model()->rowCount(), 1);
    }

    // The columns across the table: the fixed widths while there is room, the phone and the
    // access narrowed first in a small window.
    void theColumns_data()
    {
        // The last three columns hold the expected widths, for a table whose left edge is at 10.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("employee");
        QTest::addColumn<int>("phone");
        QTest::addColumn<int>("access");
        // Compared with the next row, 244 more pixels of table add 65 to the employee column,
        // while the phone and the access stay at 190 and 110.
        QTest::newRow("wide") << 1000 << 153 << 190 << 110;
        QTest::newRow("just room") << 756 << 88 << 190 << 110;
        // 56 less than the row above, and the phone gives all of it: 190 - 56 = 134. The employee
        // keeps 88 and the access 110.
        QTest::newRow("the phone gives way") << 700 << 88 << 134 << 110;
        // The phone has stopped at 130 and the access at 70, which frees 60 + 40 = 100 of the 208
        // pixels missing against 756. The rest comes from the other columns, 29 of it from the
        // employee: 88 - 29 = 59.
        QTest::newRow("both give way") << 548 << 59 << 130 << 70;
        // The phone and the access hold their lower limits even here; the employee column goes
        // down to 0 and not below.
        QTest::newRow("nothing left") << 300 << 0 << 130 << 70;
    }
    void theColumns()
    {
        QFETCH(int, width);
        QFETCH(int, employee);
        QFETCH(int, phone);
        QFETCH(int, access);
        // The left edge is 10 and not 0, so a calculation that forgets the offset fails.
        const EmployeeColumns c = EmployeeColumns::across(10, width);
        QCOMPARE(c.employee, 10 + EmployeeColumns::kPhoto);
        // The members are left edges, so a column's width is the distance to the next edge.
        QCOMPARE(c.phone - c.employee, employee);
        QCOMPARE(c.role - c.phone, phone);
        QCOMPARE(c.menu - c.access, access);
        QCOMPARE(c.end - c.menu, EmployeeColumns::kMenu);
    }

    // The rows' photos come through the image loader: the service's with the token, the other
    // host's without; a WEBP decodes, and every photo is shown.
    void thePhotos()
    {
        EmployeesWindow w;
        w.open();
        using dev::DemoCompanyEmployees;
        // Photos arrive one by one through the loop; the requests are examined after all three
        // have been decoded.
        QVERIFY(awaitUntil([&w] {
            return !w.page->model()->photoAt(w.rowOf("e-1")).isNull() &&
                   !w.page->model()->photoAt(w.rowOf("e-2")).isNull() &&
                   !w.page->model()->photoAt(w.rowOf("e-3")).isNull();
        }));
        // Counts the requests looked for, since the header checks inside the loop would pass
        // unnoticed if no such request had been sent.
        int asked = 0;
        for (const dev::ReceivedRequest& request : w.console.service.server().received()) {
            // The double serves the other host's photo too, so the two kinds are told apart by
            // path.
            if (request.path == dev::DemoObjectPhotos::otherHostPath()) {
                ++asked;
                QVERIFY(!request.hasHeader("Authorization"));
            } else if (request.path == DemoCompanyEmployees::photoPath("e-2", "webp")) {
                ++asked;
                QVERIFY(request.header("Authorization").startsWith("Bearer "));
            }
        }
        QCOMPARE(asked, 2);
        // The photo's key is its path followed by "#0" as long as nothing has been uploaded.
        QCOMPARE(w.page->model()->photoKeyAt(w.rowOf("e-1")),
                 DemoCompanyEmployees::photoPath("e-1", "png") + "#0");
        // An employee without a photo, checked after the others have arrived, so the null is not
        // just a photo still on its way.
        QVERIFY(w.page->model()->photoAt(w.rowOf("e-6")).isNull());
    }

    // The switch asks nothing, tells the outcome and follows only after the reload.
    void theAccessSwitch_data()
    {
        // "refusal" is the status the double answers writes with, none meaning it accepts them;
        // "access" is what the row has to show afterwards.
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<int>>("refusal");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("access");
        QTest::newRow("off") << "e-2" << std::optional<int>() << "Access disabled." << false;
        QTest::newRow("on") << "e-5" << std::optional<int>() << "Access enabled." << true;
        // e-2 starts with access, as the first row shows by turning it off, so a refused change
        // has to leave it at true.
        QTest::newRow("refused") << "e-2" << std::optional<int>(403)
                                 << "Could not change the employee access." << true;
    }
    void theAccessSwitch()
    {
        QFETCH(QString, id);
        QFETCH(std::optional<int>, refusal);
        QFETCH(QString, toast);
        QFETCH(bool, access);
        LogRecorder log;
        EmployeesWindow w;
        w.open();
        // Set after open(), when the page has already loaded.
        w.double_().setWriteRefusal(refusal);
        w.page->switchAccess(w.rowOf(id));
        awaitUntil([&w] { return !w.toasts().isEmpty(); });
        QCOMPARE(w.toasts(), QStringList{toast});
        // The toast comes first and the reload after it; the row is compared once that is over.
        awaitUntil([&w] { return !w.state().loading; });
        // The row is looked up again, because the reload has replaced the list.
        QCOMPARE(w.page->model()->employeeAt(w.rowOf(id)).hasAccess, access);
    }

    // The row menu offers the card, Edit and Delete; the card shows "—" for what is empty.
    void theMenuAndTheCard()
    {
        EmployeesWindow w;
        w.open();
        w.page->openMenu(w.rowOf("e-6"), {10, 10});
        // The entries are recognised by their data, which does not change with the language as
        // their texts do.
        QStringList values;
        for (QAction* action : w.page->rowMenu()->actions())
            values << action->data().toString();
        QCOMPARE(values, (QStringList{"details", "edit", "delete"}));
        // The first entry is "details", which opens the card.
        w.page->rowMenu()->actions().first()->trigger();
        auto* card = w.dialog<EmployeeCardDialog>();
        QVERIFY(card);
        QCOMPARE(card->title()->text(), QStringLiteral("Дина Омарова"));
        // entries() gives the value itself, here an empty text; the dash is a matter of how the
        // card displays it.
        QCOMPARE(card->entries().at(1), (QPair<QString, QString>{"Phone", ""}));
        QCOMPARE(card->entries().at(3), (QPair<QString, QString>{"Company access", "Yes"}));
    }

    // Cancel sends nothing; Delete removes the row through the reload; a refusal is told and
    // the row stays.
    void deleting_data()
    {
        // A successful delete has no toast: the row going, 30 to 29, is the whole answer. The
        // refusal speaks of insufficient rights, whereas the access switch has its own message for
        // the same 403.
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<std::optional<int>>("refusal");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("cancelled") << false << std::optional<int>() << 30 << QStringList{};
        QTest::newRow("deleted") << true << std::optional<int>() << 29 << QStringList{};
        QTest::newRow("refused") << true << std::optional<int>(403) << 30
                                 << QStringList{"Insufficient rights for this action."};
    }
    void deleting()
    {
        QFETCH(bool, confirm);
        QFETCH(std::optional<int>, refusal);
        QFETCH(int, rows);
        QFETCH(QStringList, toasts);
        LogRecorder log;
        EmployeesWindow w;
        w.open();
        w.double_().setWriteRefusal(refusal);
        w.page->deleteEmployee(w.rowOf("e-8"));
        auto* question = w.dialog<EmployeeDeleteQuestion>();
        QVERIFY(question);
        (confirm ? question->deleteButton() : question->cancelButton())->press();
        if (confirm)
            awaitUntil([&w] {
                // Both conditions are needed: before the request has gone out nothing is loading,
                // so the second alone would be met at once.
                return !w.console.service.requestsTo("company/employee/e-8/delete").isEmpty() &&
                       !w.state().loading;
            });
        // Mainly for the cancelled row, where there is nothing to wait for: a request sent by
        // mistake gets 50 ms to appear.
        QTest::qWait(50);
        // Exactly one request for a confirmed delete, none for a cancelled one.
        QCOMPARE(w.console.service.requestsTo("company/employee/e-8/delete").size(),
                 qsizetype(confirm ? 1 : 0));
        if (!toasts.isEmpty())
            awaitUntil([&w] { return !w.toasts().isEmpty(); });
        // The list read again after the delete lands after the toast on a busy machine.
        QTRY_COMPARE(w.page->model()->rowCount(), rows);
        QCOMPARE(w.toasts(), toasts);
    }

    // Only what differs from the employee goes out, and the role ids always; 409 is told apart.
    void editing_data()
    {
        // "keys" has to be in alphabetical order, as QJsonObject::keys() returns them. An empty
        // "email" leaves the dialog's field untouched, and then no e-mail is sent.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("toast");
        // This employee has no first and last name stored; the dialog fills them in from the full
        // name, so they differ from what is stored and go out.
        QTest::newRow("names from the full name are sent")
            << "e-6"
            << "" << QStringList{"firstName", "lastName", "roleIds"} << "Profile saved.";
        QTest::newRow("stored names: only the roles")
            << "e-1"
            << "" << QStringList{"roleIds"} << "Profile saved.";
        QTest::newRow("a taken e-mail")
            << "e-8"
            << "owner@zorvel.test" << QStringList{"email", "firstName", "lastName", "roleIds"}
            << "Changes not saved: the email is already in use or this set of roles is not "
               "allowed.";
    }
    void editing()
    {
        QFETCH(QString, id);
        QFETCH(QString, email);
        QFETCH(QStringList, keys);
        QFETCH(QString, toast);
        LogRecorder log;
        EmployeesWindow w;
        w.open();
        w.page->editEmployee(w.rowOf(id));
        auto* dialog = w.dialog<EditEmployeeDialog>();
        QVERIFY(dialog);
        // Padded with blanks: the address has to be trimmed, or the double would not recognise it
        // as taken.
        if (!email.isEmpty())
            dialog->email()->setText("  " + email + " ");
        dialog->save();
        awaitUntil([&w] { return !w.toasts().isEmpty(); });
        QCOMPARE(w.toasts(), QStringList{toast});
        // The double records the body of a refused update too, so the row with the taken e-mail
        // can be checked in the same way.
        const QJsonObject body = w.double_().updates().last().body;
        QCOMPARE(body.keys(), keys);
        // The full name is split into its two parts, the first word being the first name.
        if (id == "e-6") {
            QCOMPARE(body.value("firstName").toString(), QStringLiteral("Дина"));
            QCOMPARE(body.value("lastName").toString(), QStringLiteral("Омарова"));
        }
        // The locked owner role is sent along, although it cannot be changed in the dialog.
        if (id == "e-1")
            QCOMPARE(body.value("roleIds").toArray(), QJsonArray{"role-owner"});
    }

    // The owner role is ticked and locked; a head brings its engineer, sent with it.
    void theRoleEditorInTheEditDialog()
    {
        EmployeesWindow w;
        w.open();
        w.page->editEmployee(w.rowOf("e-1"));
        auto* dialog = w.dialog<EditEmployeeDialog>();
        // Rows and boxes share their indexes: 0 is the owner, 1 the head, 2 the engineer that
        // belongs to it.
        const QList<RoleCheckboxRow>& rows = dialog->roles()->rows();
        QCOMPARE(rows.first().role.id, QStringLiteral("role-owner"));
        QVERIFY(rows.first().ticked && rows.first().disabled);
        QCOMPARE(rows.first().hint, std::optional<QString>(EmployeesTexts::ownerLocked()));
        dialog->roles()->boxes().at(1)->click();
        // The selection counts two entries while three role ids are sent below, so its size is not
        // the number of roles in the request.
        awaitUntil([dialog] { return dialog->selection().size() == 2; });
        // Only box 1 was clicked; row 2 was ticked and locked as a result.
        QVERIFY(dialog->roles()->rows().at(2).ticked && dialog->roles()->rows().at(2).disabled);
        dialog->save();
        awaitUntil([&w] { return !w.double_().updates().isEmpty(); });
        QCOMPARE(w.double_().updates().last().body.value("roleIds").toArray(),
                 (QJsonArray{"role-owner", "role-head-pcn", "role-engineer-pcn"}));
    }

    // The photo: the dialog's title and kinds, the toast, the revision; cancelling does nothing.
    void thePhoto_data()
    {
        // "choose" tells whether a file is picked, "empty" whether that file has no content.
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("uploaded") << true << false << QStringList{"Photo updated."};
        QTest::newRow("an empty file")
            << true << true << QStringList{"Could not upload the photo."};
        QTest::newRow("cancelled") << false << false << QStringList{};
    }
    void thePhoto()
    {
        QFETCH(bool, choose);
        QFETCH(bool, empty);
        QFETCH(QStringList, toasts);
        LogRecorder log;
        EmployeesWindow w;
        w.open();
        QTemporaryDir folder;
        const QString path = folder.filePath("photo.png");
        QFile file(path);
        // Opening for writing creates the file, so in the row with the empty file there is one to
        // choose, of zero bytes.
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (!empty)
            file.write(dev::DemoObjectPhotos::solidPng(16, 16, 0x00FF00));
        // Closed before the upload, so that the content is on disk when the file is read.
        file.close();
        w.files->answers = {choose ? std::optional<QUrl>(QUrl::fromLocalFile(path)) : std::nullopt};
        w.page->editEmployee(w.rowOf("e-1"));
        auto* dialog = w.dialog<EditEmployeeDialog>();
        dialog->uploadButton()->press();
        // The file dialog has been asked by the time press() returns, so its title and kinds can
        // be checked straight away.
        QCOMPARE(w.files->calls.size(), 1);
        QCOMPARE(w.files->calls.first().title, QStringLiteral("Employee photo"));
        QCOMPARE(w.files->calls.first().extensions, (QStringList{"png", "jpg", "jpeg", "webp"}));
        if (!toasts.isEmpty())
            awaitUntil([&w] { return !w.toasts().isEmpty(); });
        // In the cancelled row nothing is awaited above, so a toast shown by mistake needs this
        // moment to come up.
        QTest::qWait(20);
        QCOMPARE(w.toasts(), toasts);
        // The revision goes from 0 to 1 for a successful upload and stays at 0 for an empty file
        // or a cancelled choice.
        QCOMPARE(dialog->photoRevision(), toasts == QStringList{"Photo updated."} ? 1 : 0);
        QVERIFY(!dialog->isUploading());
    }

    // From the list by the keyboard: Enter opens the row's menu and the dialog chosen there
    // starts where typing is wanted; Tab stays in the dialog; Escape closes it and gives the
    // keyboard back to the list.
    void theDialogsByKeyboard_data()
    {
        // "menuDowns" is the entry's distance from the top of the row menu: 0 the card, 1 the edit
        // dialog. -1 means the menu is not used and the Add button opens the dialog.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("menuDowns");
        QTest::newRow("the card") << "card" << 0;
        QTest::newRow("the edit dialog") << "edit" << 1;
        QTest::newRow("the add dialog") << "add" << -1;
    }
    void theDialogsByKeyboard()
    {
        QFETCH(QString, dialog);
        QFETCH(int, menuDowns);
        EmployeesWindow w;
        w.open();
        w.window.activateWindow();
        // Focus and key presses need the active window; focusWidget() could otherwise be null.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // A function and not a stored pointer, because the focus moves with nearly every step
        // below.
        const auto focused = [] { return QApplication::focusWidget(); };
        // The widget the keyboard starts from, remembered because the focus has to come back to it
        // after Escape.
        QWidget* opener = nullptr;
        if (menuDowns < 0) {
            opener = w.page->findChild<QWidget*>(QStringLiteral("employeesAddButton"));
            opener->setFocus(Qt::TabFocusReason);
            QTest::keyClick(focused(), Qt::Key_Space);
        } else {
            opener = w.page->table();
            opener->setFocus(Qt::TabFocusReason);
            // Return opens the menu of the current row, so one has to be current.
            w.page->table()->setCurrentIndex(w.page->model()->index(w.rowOf("e-6")));
            QTest::keyClick(focused(), Qt::Key_Return);
            QTRY_VERIFY(w.page->rowMenu() && w.page->rowMenu()->isVisible());
            // The first Down lights the first entry when none is lit yet.
            const int downs = menuDowns + (w.page->rowMenu()->activeAction() ? 0 : 1);
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(w.page->rowMenu(), Qt::Key_Down);
            QTest::keyClick(w.page->rowMenu(), Qt::Key_Return);
        }
        // The base the three dialogs share, so the focus checks below are written once; "start" is
        // the widget that has to have the keyboard first.
        EmployeesDialogFrame* frame = nullptr;
        QWidget* start = nullptr;
        if (dialog == "card") {
            QTRY_VERIFY(w.dialog<EmployeeCardDialog>());
            frame = w.dialog<EmployeeCardDialog>();
            start = frame->closeButton();
        } else if (dialog == "edit") {
            QTRY_VERIFY(w.dialog<EditEmployeeDialog>());
            auto* edit = w.dialog<EditEmployeeDialog>();
            frame = edit;
            start = edit->firstName();
        } else {
            QTRY_VERIFY(w.dialog<AddEmployeeDialog>());
            auto* add = w.dialog<AddEmployeeDialog>();
            frame = add;
            start = add->email();
            // "Add" cannot be pressed yet, so the keyboard cannot start there.
            QVERIFY(!add->footerButton()->isEnabled());
        }
        QTRY_COMPARE(focused(), start);
        // Round the dialog and back, never under the veil.
        QWidget* here = focused();
        // Forty is an upper bound, so a focus that never returns to its start ends the loop and
        // fails the comparison after it. The number in the message tells which Tab left the
        // dialog.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QVERIFY2(frame->isAncestorOf(focused()), qPrintable(QString::number(i)));
            QVERIFY(focused()->isVisible());
            if (focused() == here)
                break;
        }
        QCOMPARE(focused(), here);
        QTest::keyClick(focused(), Qt::Key_Escape);
        // The base class matches all three dialogs, so this waits until none of them is visible.
        QTRY_VERIFY(!w.dialog<EmployeesDialogFrame>());
        QCOMPARE(focused(), opener);
    }

    // "Add" needs a trimmed e-mail and a role; a head brings its subordinate: two invites.
    void adding()
    {
        LogRecorder log;
        EmployeesWindow w;
        w.open();
        w.page->addEmployee();
        auto* dialog = w.dialog<AddEmployeeDialog>();
        QVERIFY(dialog);
        // The owner role is not among those a new employee can be invited with.
        for (const RoleCheckboxRow& row : dialog->roles()->rows())
            QVERIFY(row.role.name != "OWNER");
        QVERIFY(!dialog->footerButton()->isEnabled());
        dialog->email()->setText(QStringLiteral("   "));
        // Finds the head's position by the role's name. Row and box share it, so it serves both
        // for the click and for the check after it.
        const int head = [&] {
            const QList<RoleCheckboxRow>& rows = dialog->roles()->rows();
            for (int i = 0; i < rows.size(); ++i) {
                if (rows.at(i).role.name == "HEAD_OF_OPERATORS")
                    return i;
            }
            return -1;
        }();
        dialog->roles()->boxes().at(head)->click();
        // The rows are asked for anew on each try and tested for being empty before the index is
        // used.
        awaitUntil([dialog, head] {
            return !dialog->roles()->rows().isEmpty() && dialog->roles()->rows().at(head).ticked;
        });
        // The role is chosen by now, so it is the e-mail of blanks that keeps the button disabled.
        QVERIFY(!dialog->footerButton()->isEnabled());
        dialog->email()->setText(QStringLiteral(" fresh@zorvel.test "));
        QVERIFY(dialog->footerButton()->isEnabled());
        dialog->add();
        awaitUntil([&w] { return !w.toasts().isEmpty(); });
        QCOMPARE(w.toasts(), QStringList{"Employee added."});
        // One invitation goes out per role: the head that was ticked, then the operator that comes
        // with it, in this order.
        QCOMPARE(w.double_().invitations().size(), 2);
        QCOMPARE(w.double_().invitations().at(0).roleId, QStringLiteral("role-head"));
        QCOMPARE(w.double_().invitations().at(1).roleId, QStringLiteral("role-operator"));
        // Sent without the blanks it was typed with.
        QCOMPARE(w.double_().invitations().at(0).email, QStringLiteral("fresh@zorvel.test"));
        // The 30 employees from the start and one more: two invitations, but both for the same
        // person.
        awaitUntil([&w] { return w.page->model()->rowCount() == 31; });
    }
};

ZT_TEST_MAIN(EmployeesPageTest)
#include "EmployeesPageTest.moc"
