/*
 * Drives the dialog that registers a company over a signed-in operator's console and checks both
 * sides of it: what the operator sees, and which requests reach the in-process service double. A
 * creation is two requests: the form goes out first, and the id in its answer is then sent to make
 * that company the session's own. Tests build a CreationWindow, open the dialog with or without
 * typed fields, submit, and let the event loop run until the answer has been handled. In several
 * of them the typed BIN/IIN decides how the double answers.
 */
#include "areas/company/widgets/CreateCompanyDialog.h"

#include "api/session/AuthNotifier.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/MyCompaniesNotifier.h"
#include "devserver/CannedReply.h"
#include "devserver/DemoService.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace create_company_dialog_test {

// Relative paths, as requestsTo() takes them; enqueue() needs the same path with "/api/v1/" in
// front.
const QString kCreatePath = QStringLiteral("company/self-create");
const QString kSwitchPath = QStringLiteral("account-management/switch-company");

// The operator's console on the double, a window for the dialog to lie over.
struct CreationWindow
{
    // Declared before the window so that it is destroyed after it: widgets on the window were
    // built with a reference to this console's scope.
    SignedIn console;
    QWidget window;

    CreationWindow()
    {
        window.resize(1280, 800);
        window.show();
        // Keyboard focus exists just in an active window. Without this, hasFocus() is false and
        // QApplication::focusWidget() may be null, which the Tab test sends its keys to.
        QApplication::setActiveWindow(&window);
        // qFatal rather than QVERIFY, which would merely return from the constructor and let the
        // test body go on.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
    }
    // Runs before the members are destroyed, so widgets that asked for deleteLater() go while the
    // scope and the window still exist.
    ~CreationWindow() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ProviderScope& scope() { return *console.scope; }
    dev::DevServer& server() { return console.service.server(); }

    // Opens the dialog with its three required fields filled: 0 is the name, 1 the BIN/IIN, 2 the
    // address. The number is typed with a blank at both ends on purpose: the 14 characters fit the
    // field's limit of 20, and the request must carry the 12 digits alone. Tests then spoil or add
    // one field.
    CreateCompanyDialog* open()
    {
        CreateCompanyDialog* dialog = CreateCompanyDialog::open(scope(), &window);
        QTest::keyClicks(dialog->fields().at(0)->field(), "Qorgan Security");
        QTest::keyClicks(dialog->fields().at(1)->field(), " 190240012399 ");
        QTest::keyClicks(dialog->fields().at(2)->field(), "Astana, Kenesary 4");
        return dialog;
    }

    // A snapshot of the toasts on the window at the moment of the call, so a test expecting one
    // polls this with QTRY_COMPARE.
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    // Raw bytes rather than parsed JSON, so a comparison also covers the order of the keys and the
    // absence of unexpected ones.
    QList<QByteArray> sentCreations() const
    {
        QList<QByteArray> bodies;
        for (const dev::ReceivedRequest& request : console.service.requestsTo(kCreatePath))
            bodies << request.body;
        return bodies;
    }

    // Empty both when there is no session and when the session has no company; a test that needs a
    // company has to check for it first.
    std::optional<QString> companyId()
    {
        const auto& session = scope().read(authProvider).session;
        return session ? session->companyId : std::nullopt;
    }
};

} // namespace create_company_dialog_test

using namespace create_company_dialog_test;

class CreateCompanyDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected messages below are the English ones, and the current texts are state outside
    // the window, so they are set anew before each test row.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theDialogComesUpEmptyWithTheGeneralRegime()
    {
        CreationWindow w;
        // Opened directly, not through w.open(), which would already have typed into the fields.
        CreateCompanyDialog* dialog = CreateCompanyDialog::open(w.scope(), &w.window);
        QCOMPARE(dialog->card()->width(), CreateCompanyDialog::kWidth);
        QVERIFY(dialog->fields().at(0)->field()->hasFocus());
        // A default-made form stands for nothing typed and the general regime, so this fails as
        // soon as a field comes up prefilled.
        QCOMPARE(dialog->form(), CompanyCreationForm{});
        QCOMPARE(dialog->taxRegimeBox()->currentText(), "General");
        QCOMPARE(dialog->taxRegimeBox()->count(), 3);
        QVERIFY(!dialog->error());
        QCOMPARE(dialog->createButton()->text(), "Create");
        QCOMPARE(dialog->cancelButton()->text(), "Cancel");
        // Cancel closes it with nothing sent.
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QVERIFY(dialog->isClosed());
        QVERIFY(w.sentCreations().isEmpty());
    }

    // Tab goes round the five fields, the regime and the two buttons, and stays in the card.
    void theKeyboardGoesRoundTheDialog()
    {
        CreationWindow w;
        CreateCompanyDialog* dialog = CreateCompanyDialog::open(w.scope(), &w.window);
        QList<QWidget*> expected;
        for (LabeledTextField* field : dialog->fields())
            expected << field->field();
        // The first field stands at both ends. With five fields, the box and two buttons that
        // makes nine entries and eight Tab presses, the last of which has to wrap round to the
        // start.
        expected << dialog->taxRegimeBox() << dialog->cancelButton() << dialog->createButton()
                 << dialog->fields().first()->field();
        QList<QWidget*> reached;
        for (int i = 1; i < expected.size(); ++i) {
            // The key goes to whatever has the focus at that moment, so a wrong stop shows up in
            // the list of widgets reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        // The starting field is left out of the comparison: focus is there before the first Tab.
        QCOMPARE(reached, expected.mid(1));
    }

    // Pasted past their limits the three limited fields keep what fits; the others keep all.
    void pastedTextsAreCutToTheirFields()
    {
        CreationWindow w;
        CreateCompanyDialog* dialog = CreateCompanyDialog::open(w.scope(), &w.window);
        // By field index. The last two entries equal the length of the pasted text, which means
        // nothing was cut: 1000 characters go in and 1000 stay, against 100, 20 and 100 for the
        // first three.
        const QList<int> limits{100, 20, 100, 1000, 1000};
        for (int i = 0; i < limits.size(); ++i) {
            QLineEdit* field = dialog->fields().at(i)->field();
            QApplication::clipboard()->setText(QString(1000, u'7'));
            field->setFocus();
            field->paste();
            QCOMPARE(field->text().size(), limits.at(i));
        }
    }

    // A missing name, address or a number that is none sends nothing and says what to fill in;
    // the typed fields stay.
    void aRefusedCheckSendsNothing_data()
    {
        // "field" is the index of the one field to spoil, "typed" what replaces its valid text.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        // One digit short of the twelve a BIN/IIN has.
        QTest::newRow("eleven digits") << 1 << "12345678901";
        // Twelve digits once the blank is dropped, but trimming reaches the ends alone, so the
        // inner blank makes the number invalid.
        QTest::newRow("a blank inside") << 1 << "123456 789012";
        // Twelve characters that QChar::isDigit() accepts. This row and the next hold the check to
        // the digits 0 to 9.
        QTest::newRow("full-width digits") << 1 << "１２３４５６７８９０１２";
        QTest::newRow("Arabic-Indic digits") << 1 << "١٢٣٤٥٦٧٨٩٠١٢";
        QTest::newRow("a name of blanks") << 0 << "   ";
        QTest::newRow("an address of blanks") << 2 << " \t ";
    }
    void aRefusedCheckSendsNothing()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        CreationWindow w;
        CreateCompanyDialog* dialog = w.open();
        // Replaces one valid value and leaves the other two as open() typed them, so the refusal
        // can come from this field alone.
        dialog->fields().at(field)->field()->setText(typed);
        QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
        QCOMPARE(dialog->error(), std::optional<QString>("Fill in the name, BIN/IIN and address"));
        QVERIFY(dialog->errorLabel()->isVisible());
        // Asked straight after the click, with no wait: the check is made before anything is
        // started.
        QVERIFY(!dialog->isBusy());
        // The text stays as typed, untrimmed: a name of three blanks is still three blanks.
        QCOMPARE(dialog->fields().at(field)->field()->text(), typed);
        // Lets the loop run, so that a request sent by mistake would have time to reach the double
        // before its absence is checked.
        QTest::qWait(50);
        QVERIFY(w.sentCreations().isEmpty());
        // An edit does not take the error away.
        QTest::keyClicks(dialog->fields().at(3)->field(), "8");
        QVERIFY(dialog->error());
    }

    // The service makes the company; the session moves to it, the dialog goes and says so.
    void aCreatedCompanyBecomesTheActiveOne()
    {
        CreationWindow w;
        CreateCompanyDialog* dialog = w.open();
        // After success the dialog may be deleted at some later turn of the loop; the QPointer
        // turns null then, where the plain pointer would dangle.
        QPointer<CreateCompanyDialog> alive = dialog;
        // The leading blank is to be trimmed and the inner ones kept, as the expected body below
        // shows.
        QTest::keyClicks(dialog->fields().at(3)->field(), " 8 701 555 00 00");
        dialog->taxRegimeBox()->setCurrentIndex(1);
        // QComboBox emits activated() for a user's choice and not for setCurrentIndex(), so the
        // signal is sent by hand. Index 1 goes out as "SIMPLIFIED".
        Q_EMIT dialog->taxRegimeBox()->activated(1);
        // Return in a text field submits the form, just as the Create button does.
        QTest::keyClick(dialog->fields().at(2)->field(), Qt::Key_Return);
        // True at once, because the answer can arrive no sooner than the loop runs again. The same
        // goes for the disabled buttons below.
        QVERIFY(dialog->isBusy());
        QVERIFY(dialog->createButton()->isBusy());
        QVERIFY(!dialog->createButton()->isEnabled());
        QVERIFY(!dialog->cancelButton()->isEnabled());
        // Escape does not leave the creation running unseen.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(alive && !alive->isClosed());

        QTRY_COMPARE(w.toasts(), QStringList{"The company was created and set as active"});
        // Either end is right here: already deleted, or closed and still waiting for its deletion.
        QVERIFY(!alive || alive->isClosed());
        // The whole body, byte for byte: trimmed values, and no key for the fifth field, which was
        // left empty.
        QCOMPARE(w.sentCreations(),
                 QList<QByteArray>{"{\"name\":\"Qorgan Security\",\"biniin\":\"190240012399\","
                                   "\"address\":\"Astana, Kenesary 4\","
                                   "\"taxRegime\":\"SIMPLIFIED\","
                                   "\"contactPhone\":\"8 701 555 00 00\"}"});
        const QList<dev::ReceivedRequest> switches = w.console.service.requestsTo(kSwitchPath);
        QCOMPARE(switches.size(), 1);
        // Through QVariant, because QJsonValue::toString() gives an empty text for a number, and
        // the id may be either.
        const QString id = switches.first().json()["companyId"].toVariant().toString();
        QVERIFY(!id.isEmpty());
        QCOMPARE(w.companyId(), std::optional<QString>(id));
        // The company's details are loaded after the session has moved, hence the polling; they
        // are tested for presence before the name is read.
        QTRY_VERIFY(w.scope().read(companyProvider).details &&
                    w.scope().read(companyProvider).details->name ==
                        std::optional<QString>("Qorgan Security"));
    }

    // What the service answers the creation with, and what the dialog then says. Nothing is
    // switched to.
    void aRefusedCreationKeepsTheDialog_data()
    {
        // These numbers have twelve digits and so pass the dialog's own check; the double then
        // answers by the number, 000000000403 with a 403 for instance. Of the four answers the 403
        // has a message of its own, the other three share the fallback.
        QTest::addColumn<QString>("binIin");
        QTest::addColumn<QString>("error");
        const QString fallback = "Could not create the company. Check the details and try again.";
        QTest::newRow("a non-zero code") << "000000000001" << fallback;
        QTest::newRow("400") << "000000000400" << fallback;
        QTest::newRow("403") << "000000000403"
                             << "Insufficient rights for this action.";
        // Accepted by the service, yet without an id there is no company to switch to, so the
        // dialog treats it as a failure.
        QTest::newRow("an answer without an id") << "000000000000" << fallback;
    }
    void aRefusedCreationKeepsTheDialog()
    {
        QFETCH(QString, binIin);
        QFETCH(QString, error);
        CreationWindow w;
        const std::optional<QString> before = w.companyId();
        CreateCompanyDialog* dialog = w.open();
        dialog->fields().at(1)->field()->setText(binIin);
        dialog->submitCreateCompany();
        // Works as a wait because submitting makes the dialog busy before it returns; otherwise
        // this would pass before the answer.
        QTRY_VERIFY(!dialog->isBusy());
        QCOMPARE(dialog->error(), std::optional<QString>(error));
        QVERIFY(!dialog->isClosed());
        QVERIFY(dialog->createButton()->isEnabled());
        QCOMPARE(dialog->fields().at(0)->field()->text(), "Qorgan Security");
        QVERIFY(w.console.service.requestsTo(kSwitchPath).isEmpty());
        QCOMPARE(w.companyId(), before);
        QVERIFY(w.toasts().isEmpty());
        // The next valid press clears the error while it runs.
        dialog->submitCreateCompany();
        QVERIFY(!dialog->error());
        // Waits out the second attempt, so no answer is under way when the window is destroyed.
        QTRY_VERIFY(!dialog->isBusy());
    }

    // The id as "data"."id" gives it: a number or a text in its text form; anything that gives
    // no text is no id.
    void theIdIsTakenInItsTextForm_data()
    {
        // "data" becomes the envelope's data as it stands. An empty "switchedTo" means the id has
        // to be rejected and no switch requested.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("switchedTo");
        QTest::newRow("a number") << QByteArray(R"({"id": 301})") << "301";
        QTest::newRow("a text") << QByteArray(R"({"id": "c-300"})") << "c-300";
        QTest::newRow("a fraction") << QByteArray(R"({"id": 7.5})") << "7.5";
        QTest::newRow("an object") << QByteArray(R"({"id": {"value": 1}})") << "";
        QTest::newRow("a list") << QByteArray(R"({"id": [1]})") << "";
        // Blanks alone count as no id.
        QTest::newRow("blank") << QByteArray(R"({"id": "  "})") << "";
        // The list does contain an object with an id, but the id is looked for directly under data
        // and not inside a list.
        QTest::newRow("data a list") << QByteArray(R"([{"id": 1}])") << "";
    }
    void theIdIsTakenInItsTextForm()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, switchedTo);
        CreationWindow w;
        w.server().enqueue(
            "POST", "/api/v1/" + kCreatePath,
            CannedReply::envelope(QJsonDocument::fromJson(data).isArray()
                                      ? QJsonValue(QJsonDocument::fromJson(data).array())
                                      : QJsonValue(QJsonDocument::fromJson(data).object())));
        // The double knows no such company: the switch is refused, the id is what it was asked.
        CreateCompanyDialog* dialog = w.open();
        QPointer<CreateCompanyDialog> alive = dialog;
        dialog->submitCreateCompany();
        if (switchedTo.isEmpty()) {
            // The pointer can be followed here: without an id the dialog stays open with its
            // error.
            QTRY_COMPARE(alive->error(),
                         std::optional<QString>(
                             "Could not create the company. Check the details and try again."));
            QVERIFY(w.console.service.requestsTo(kSwitchPath).isEmpty());
            return;
        }
        // The switch goes out after the creation's answer has been read, so it is polled for. The
        // number 301 has to arrive as the text "301".
        QTRY_COMPARE(w.console.service.requestsTo(kSwitchPath).size(), 1);
        QCOMPARE(w.console.service.requestsTo(kSwitchPath)
                     .first()
                     .json()["companyId"]
                     .toVariant()
                     .toString(),
                 switchedTo);
    }

    // Once the service has made the company, a refused switch does not offer to make it again:
    // the dialog goes, the toast says where to choose it, the session stays in its company and
    // the list of companies is read again.
    void aCreatedCompanyWhoseSwitchIsRefusedIsNotMadeTwice()
    {
        CreationWindow w;
        const std::optional<QString> before = w.companyId();
        // Without a company at the start, the later check that the session stays where it was
        // would prove nothing.
        QVERIFY(before);
        MyCompaniesNotifier& companies = w.scope().notifier(myCompaniesProvider);
        // The first load of the list has to be over before its requests are counted, or it could
        // pass for the reload expected at the end.
        QTRY_VERIFY(!companies.state().isLoading);
        const int listsBefore = w.console.service.requestsTo("company/user/companies/my").size();
        CreateCompanyDialog* dialog = w.open();
        QPointer<CreateCompanyDialog> alive = dialog;
        // For this number the double makes the company and then refuses the switch to it.
        dialog->fields().at(1)->field()->setText("000000000503");
        dialog->submitCreateCompany();
        QTRY_COMPARE(w.toasts(),
                     QStringList{"The company was created but not set as active. Choose it in "
                                 "the account menu."});
        QVERIFY(!alive || alive->isClosed());
        QCOMPARE(w.sentCreations().size(), 1);
        QCOMPARE(w.companyId(), before);
        // First the new request, then the end of loading: isLoading alone is already false before
        // the reload begins.
        QTRY_VERIFY(w.console.service.requestsTo("company/user/companies/my").size() > listsBefore);
        QTRY_VERIFY(!companies.state().isLoading);
        QStringList names;
        for (const CompanyOption& option : companies.state().options)
            names << option.companyName;
        QVERIFY2(names.contains("Qorgan Security"), qPrintable(names.join(", ")));
    }

    // Gone before the answer, the dialog gets neither the error nor the toast.
    void aDialogGoneMeanwhileHearsNothing_data()
    {
        QTest::addColumn<QString>("binIin");
        QTest::newRow("created") << "190240012399";
        QTest::newRow("refused") << "000000000403";
    }
    void aDialogGoneMeanwhileHearsNothing()
    {
        QFETCH(QString, binIin);
        CreationWindow w;
        // The 200 ms delay keeps the answer back until the dialog has been deleted. The first
        // digit picks it: 190240012399 gets an id, 000000000403 a refusal.
        w.server().enqueue(
            "POST", "/api/v1/" + kCreatePath,
            binIin.startsWith("0")
                ? CannedReply::envelope(QJsonValue::Null, 403, "no", 403).delayed(200)
                : CannedReply::envelope(QJsonObject{{"id", 777}}).delayed(200));
        CreateCompanyDialog* dialog = w.open();
        dialog->fields().at(1)->field()->setText(binIin);
        dialog->submitCreateCompany();
        delete dialog;
        // The creation still reaches the service: deleting the dialog does not call it back.
        QTRY_COMPARE(w.sentCreations().size(), 1);
        // Twice the delay of the answer, so it has come in before the toasts are checked.
        QTest::qWait(400);
        QVERIFY(w.toasts().isEmpty());
    }
};

// The class has Q_OBJECT in a source file, so its generated .moc has to be included below or
// linking fails.
ZT_WIDGET_TEST_MAIN(CreateCompanyDialogTest)
#include "CreateCompanyDialogTest.moc"
