/*
 * Shows the access rights page in a real window against a demo service and checks what the user
 * would see: headings and rows, flips of a privilege, toasts, and the views without roles. Each
 * test builds a RightsWindow, whose constructor returns after waiting for the rights matrix to
 * load. Changes go in through the page or its notifier, and results are read from the page's
 * model, the shared matrix state and the demo's stored values.
 */
#include "areas/company/widgets/rights/AccessRightsPage.h"

#include "areas/company/CompanyNotifier.h"
#include "areas/company/rights/RightsMatrixNotifier.h"
#include "areas/company/widgets/rights/PrivilegeListModel.h"
#include "devserver/DemoCompanyRights.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonObject>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace rightspagetest {

// The member order matters: members are destroyed in reverse, so the window and the page inside it
// go before the session whose scope the page uses.
struct RightsWindow
{
    SignedIn console{{.login = kDispatcher}};
    QWidget window;
    AccessRightsPage* page = nullptr;

    explicit RightsWindow(std::optional<CannedReply> reply = std::nullopt)
    {
        // The texts are a global setting. They are switched before the page is built, so its
        // labels come out in English, and the destructor puts the Russian ones back for whatever
        // runs next.
        setCurrentTexts(AppTextsEn);
        // Has to be set before the page exists, so that the first load already gets this reply.
        if (reply)
            double_().setMatrixReply(reply);
        window.resize(1280, 800);
        // A layout created with a widget as its parent installs itself there, which is why
        // `window.layout()` finds it below.
        new QVBoxLayout(&window);
        page = new AccessRightsPage(*console.scope, &window);
        window.layout()->addWidget(page);
        window.show();
        // Loading ends on failure as well, so this also serves the tests whose matrix reply is an
        // error.
        awaitUntil([this] { return !state().isLoading; });
    }
    ~RightsWindow() { setCurrentTexts(AppTextsRu); }
    dev::DemoCompanyRights& double_()
    {
        return console.service.service().area<dev::DemoCompanyRights>();
    }
    const RightsMatrixState& state() { return console.scope->read(rightsMatrixProvider); }
    // Headings and privileges come out in one sequence, in row order, as the view displays them.
    QStringList shown() const
    {
        QStringList out;
        PrivilegeListModel* model = page->privilegeModel();
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->data(model->index(row), Qt::DisplayRole).toString();
        return out;
    }
    // Skips headings, which are rows of the same model but stand for no privilege. Gives -1 for an
    // id that is not listed, for instance a hidden privilege.
    int rowOf(const QString& privilegeId) const
    {
        PrivilegeListModel* model = page->privilegeModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (!model->itemAt(row).heading && model->itemAt(row).privilege.id == privilegeId)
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
};

} // namespace rightspagetest

using namespace rightspagetest;

class AccessRightsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first role's privileges by group: the listed headings in their order (an empty title
    // takes its code's label), then the others by first appearance (a null title leaves the
    // code as it is); hidden privileges left out; a row titled by its code when untitled.
    void theGroups()
    {
        RightsWindow w;
        QCOMPARE(w.page->showing(), QStringLiteral("roles"));
        QCOMPARE(w.page->roleList()->model()->rowCount(), 6);
        QCOMPARE(w.page->roleList()->width(), AccessRightsPage::kRoleListWidth);
        QCOMPARE(w.page->roleTitle(), QStringLiteral("Company owner"));
        // Five headings and eight privileges. "Телефоны клиентов" stands under two of the
        // headings, so a title does not identify a row; an id does. DOWNLOAD_RECORDS is the
        // untitled privilege shown by its code.
        QCOMPARE(
            w.shown(),
            (QStringList{"PRIVACY", "Телефоны клиентов", "ACCESS TO AUDIO RECORDINGS",
                         "Прослушивание записей", "DOWNLOAD_RECORDS", "BILLING", "Просмотр счетов",
                         "SECURITY_MANAGEMENT", "Постановка на охрану", "Снятие с охраны",
                         "Телефоны клиентов", "ИЗМЕНЕНИЕ ОБЪЕКТОВ", "Редактирование объектов"}));
        QVERIFY(w.page->privilegeModel()->itemAt(w.rowOf("p-arm")).editable);
    }

    // A role whose every privilege is hidden.
    void aRoleWithoutPrivileges()
    {
        RightsWindow w;
        // The role is chosen through the notifier, not by a click, and the page must follow at
        // once, without waiting.
        w.console.scope->notifier(rightsMatrixProvider).selectRole("role-gbr");
        QCOMPARE(w.page->roleTitle(), QStringLiteral("Response team"));
        QVERIFY(w.page->showsNoPrivileges());
    }

    // A flip shows at once with its spinner while the other rows stay usable; a refusal turns
    // it back with the toast.
    void aFlip_data()
    {
        QTest::addColumn<std::optional<int>>("refusal");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("stored") << std::optional<int>() << QStringList{};
        QTest::newRow("refused") << std::optional<int>(403)
                                 << QStringList{"Could not change the access right."};
    }
    void aFlip()
    {
        QFETCH(std::optional<int>, refusal);
        QFETCH(QStringList, toasts);
        LogRecorder log;
        RightsWindow w;
        // Set once the matrix has loaded, so only the changes are refused. An empty value lets
        // them through.
        w.double_().refusePrivilegeChanges(refusal);
        const int row = w.rowOf("p-arm");
        w.page->flip(row);
        // Checked straight after the flip, before any waiting lets an answer in: p-arm was on, now
        // reads off and is marked busy.
        QVERIFY(w.page->privilegeModel()->itemAt(row).busy);
        QVERIFY(!w.page->privilegeModel()->itemAt(row).privilege.enabled);
        QVERIFY(!w.page->privilegeModel()->itemAt(w.rowOf("p-disarm")).busy);
        // A second flip while the first is still under way; both ids are then pending, and the
        // wait below ends when neither is.
        w.page->flip(w.rowOf("p-disarm"));
        awaitUntil([&w] { return w.state().updatingPrivileges.isEmpty(); });
        if (!toasts.isEmpty())
            awaitUntil([&w] { return w.toasts().size() == 2; });
        // A refused change ends where it began, enabled, and a stored one ends disabled, so the
        // expected value is simply whether there was a refusal. The demo's record must agree.
        QCOMPARE(w.page->privilegeModel()->itemAt(row).privilege.enabled, refusal.has_value());
        QCOMPARE(w.double_().enabled("c-100", "role-owner", "p-arm"),
                 std::optional<bool>(refusal.has_value()));
        // Both flips are refused, each with its own toast, so the expected list is the one message
        // twice.
        QCOMPARE(w.toasts(), toasts.isEmpty() ? QStringList{} : toasts + toasts);
    }

    // Without roles: the failure with "Retry", which loads again, or "Company roles not found".
    void withoutRoles_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("showing");
        QTest::addColumn<QString>("message");
        QTest::newRow("failed") << CannedReply::envelope(QJsonValue::Undefined, 500, "x", 500)
                                << "error"
                                << "Could not load company roles";
        QTest::newRow("no data") << CannedReply::envelope(QJsonValue::Undefined) << "empty"
                                 << "Company roles not found";
    }
    void withoutRoles()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, showing);
        QFETCH(QString, message);
        LogRecorder log;
        RightsWindow w(reply);
        QCOMPARE(w.page->showing(), showing);
        QCOMPARE(w.page->message(), message);
        // Only the failure view offers "Retry"; the empty view is done here.
        if (showing != "error")
            return;
        // Clears the canned reply, so the retry gets the demo's own matrix with its six roles.
        w.double_().setMatrixReply(std::nullopt);
        w.page->retryButton()->press();
        awaitUntil([&w] { return w.page->showing() == "roles"; });
        QCOMPARE(w.state().roles.size(), 6);
    }
};

ZT_TEST_MAIN(AccessRightsPageTest)
#include "AccessRightsPageTest.moc"
