/*
 * Runs the read-only access page against the service double and follows each action from the click
 * or key to the request, the toast and the reloaded lists. ReadonlyWindow carries the set-up and
 * finds widgets by object name, since rows and switches are replaced when the panes are laid anew.
 * The usual order is openPage(), select() for an operator, then an action and a wait on the page's
 * state or the request count. The tests lean on the demo data: three operators, of whom u-1008
 * starts with two objects, 2002-1 with handling on and 2001-1 with it off.
 */
#include "areas/company/widgets/readonly/ReadonlyAccessPage.h"

#include "areas/company/texts/ReadonlyAccessTexts.h"
#include "areas/company/widgets/readonly/GrantObjectAccessDialog.h"
#include "areas/company/widgets/readonly/RevokeAccessQuestion.h"
#include "devserver/DemoReadonlyAccess.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/ReadonlyAccessMessage.h"
#include "kit/components/Surface.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace readonlypagetest {

const QString kOperators = QStringLiteral("readonly-access/operators");

// Grants and switch changes are both POSTed to this path; the object list is read from it with
// "/detailed" added, and a revoke deletes it with the object's number added.
QString objectsPath(const QString& operatorId)
{
    return QStringLiteral("readonly-access/users/") + operatorId + QStringLiteral("/objects");
}

// The owner's console on the double with the page open in a window of its own.
struct ReadonlyWindow
{
    SignedIn console{{.login = kDispatcher}};
    QWidget window;
    // Owned by the window as its child. A test that deletes the page has to set this to null,
    // because openPage() deletes whatever it still points to.
    ReadonlyAccessPage* page = nullptr;

    ReadonlyWindow()
    {
        window.resize(1280, 800);
        window.show();
    }

    dev::DemoReadonlyAccess& double_()
    {
        return console.service.service().area<dev::DemoReadonlyAccess>();
    }

    // Replaces an earlier page and returns once loading is over, whether the load succeeded or
    // failed; the test of a failing load calls it as well.
    void openPage()
    {
        delete page;
        page = new ReadonlyAccessPage(*console.scope, &window);
        page->resize(window.size());
        page->show();
        QTRY_VERIFY(!page->state().loading);
    }

    // Filters by method here because requestsTo() is given a path alone, without saying GET or
    // POST.
    qsizetype sent(const QByteArray& method, const QString& path) const
    {
        qsizetype count = 0;
        for (const dev::ReceivedRequest& request : console.service.requestsTo(path))
            count += request.method == method ? 1 : 0;
        return count;
    }

    // Finds by object name first and narrows with dynamic_cast, as switches() does.
    // isVisibleTo(page) leaves out widgets hidden within the page, whether or not the page itself
    // is on screen. The order is that of the child search, which the callers of first() rely on.
    QList<Surface*> named(const QString& name) const
    {
        QList<Surface*> found;
        for (QWidget* child : page->findChildren<QWidget*>(name)) {
            auto* surface = dynamic_cast<Surface*>(child);
            if (surface && surface->isVisibleTo(page))
                found << surface;
        }
        return found;
    }

    Surface* operatorRow(const QString& id) const
    {
        for (Surface* row : named(QStringLiteral("readonlyOperatorRow"))) {
            if (row->property("operatorId").toString() == id)
                return row;
        }
        return nullptr;
    }

    // Tests use the index in step with state().objects: for u-1008 index 1 is the switch of
    // 2001-1.
    QList<ToggleSwitch*> switches() const
    {
        QList<ToggleSwitch*> found;
        // The kit's widgets declare no meta-object of their own: the language tells the type.
        for (QWidget* child :
             page->findChildren<QWidget*>(QStringLiteral("readonlyHandlingSwitch"))) {
            auto* toggle = dynamic_cast<ToggleSwitch*>(child);
            if (toggle && toggle->isVisibleTo(page))
                found << toggle;
        }
        return found;
    }

    bool shows(const char* name) const
    {
        QWidget* widget = page->findChild<QWidget*>(QLatin1String(name));
        return widget && widget->isVisibleTo(page);
    }

    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    // Presses the row as a user would and returns when the objects are in. A QVERIFY that fails
    // here leaves only this helper; the calling test goes on, already marked as failed.
    void select(const QString& id)
    {
        Surface* row = operatorRow(id);
        QVERIFY(row);
        row->press();
        QTRY_VERIFY(!page->state().loadingObjects);
        QCOMPARE(page->state().selectedOperatorId, std::optional<QString>(id));
    }

    // Opens the grant dialog and answers it with the text and the switch.
    void grant(const QString& typed, bool handling, bool withEnter)
    {
        named(QStringLiteral("readonlyGrantButton")).first()->press();
        GrantObjectAccessDialog* dialog = page->grantDialog();
        QVERIFY(dialog);
        QLineEdit* field = dialog->numberField()->field();
        // The focus may arrive after the dialog is up, so it is polled for rather than checked
        // once.
        QTRY_VERIFY(field->hasFocus());
        // The switch has to start off, because a single toggle() below is what turns it on.
        QVERIFY(!dialog->handlingSwitch()->isChecked());
        field->setText(typed);
        if (handling)
            dialog->handlingSwitch()->toggle();
        if (withEnter)
            QTest::keyClick(field, Qt::Key_Return);
        else
            dialog->grantButton()->press();
    }
};

} // namespace readonlypagetest

using namespace readonlypagetest;

// Sets no language of its own: expected messages are taken from ReadonlyAccessTexts, so they
// follow whichever language is current.
class ReadonlyAccessPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first load is a task after the set-up; nobody is chosen until a row is tapped.
    void opensOnTheOperatorsWithNobodyChosen()
    {
        ReadonlyWindow w;
        // Built by hand instead of through openPage(), which would wait and so hide the state
        // before the first request: loading already true, nothing sent yet.
        w.page = new ReadonlyAccessPage(*w.console.scope, &w.window);
        QVERIFY(w.page->state().loading);
        QCOMPARE(w.sent("GET", kOperators), 0);
        w.page->show();
        QTRY_VERIFY(!w.page->state().loading);
        QCOMPARE(w.sent("GET", kOperators), 1);
        QCOMPARE(w.named("readonlyOperatorRow").size(), 3);
        QVERIFY(w.shows("readonlyNothingSelected"));
        QCOMPARE(w.page->findChild<QWidget*>("readonlyOperatorsPane")->width(),
                 ReadonlyAccessPage::kOperatorsWidth);
        w.select(QStringLiteral("u-1011"));
        QCOMPARE(w.page->state().objects, (QList<GrantedObject>{{"2003-1", false}}));
        QVERIFY(w.shows("readonlyObjectsList"));
    }

    // The number as typed, trimmed and on one line; a blank one or a cancel sends nothing.
    void aGrantSendsTheTrimmedNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("handling");
        QTest::addColumn<bool>("withEnter");
        // An empty number stands for a row in which nothing may be sent.
        QTest::addColumn<QString>("number");
        QTest::newRow("blanks around") << "  0777 " << false << false << "0777";
        QTest::newRow("Enter submits, handling on") << "0778" << true << true << "0778";
        // A break inside the text becomes a blank, so the two halves are sent as "07 79".
        QTest::newRow("pasted with a line break") << "07\n79" << false << false << "07 79";
        QTest::newRow("non-Latin digits")
            << QStringLiteral("٠٧٨٠") << false << false << QStringLiteral("٠٧٨٠");
        QTest::newRow("1,000 characters")
            << QString(1000, u'9') << false << false << QString(1000, u'9');
        QTest::newRow("blank: nothing sent") << "   " << false << false << "";
    }
    void aGrantSendsTheTrimmedNumber()
    {
        QFETCH(QString, typed);
        QFETCH(bool, handling);
        QFETCH(bool, withEnter);
        QFETCH(QString, number);
        ReadonlyWindow w;
        w.openPage();
        w.select(QStringLiteral("u-1008"));
        // Taken after the selection, so the reload caused by the grant shows as exactly one more.
        const qsizetype operatorLoads = w.sent("GET", kOperators);
        w.grant(typed, handling, withEnter);
        if (number.isEmpty()) {
            // A request that must not come cannot be waited for; a short turn of the event loop
            // gives a wrong one the chance to show up.
            QTest::qWait(50);
            QCOMPARE(w.sent("POST", objectsPath("u-1008")), 0);
            QVERIFY(w.toasts().isEmpty());
            return;
        }
        QTRY_COMPARE(w.sent("POST", objectsPath("u-1008")), 1);
        QCOMPARE(w.console.service.requestsTo(objectsPath("u-1008")).last().json().toObject(),
                 (QJsonObject{{"objectNumber", number}, {"canProcessIncidents", handling}}));
        QTRY_COMPARE(w.toasts(),
                     QStringList{toastText(ReadonlyAccessTexts::granted().arg(number))});
        // The objects again, then the operators.
        QTRY_COMPARE(w.page->state().objects.size(), 3);
        QTRY_COMPARE(w.sent("GET", kOperators), operatorLoads + 1);
        // u-1008 had two objects, and the new one comes last with the handling chosen in the
        // dialog.
        QCOMPARE(w.page->state().objects.last(), (GrantedObject{number, handling}));
    }

    void aCancelledGrantSendsNothing()
    {
        ReadonlyWindow w;
        w.openPage();
        w.select(QStringLiteral("u-1008"));
        w.named(QStringLiteral("readonlyGrantButton")).first()->press();
        GrantObjectAccessDialog* dialog = w.page->grantDialog();
        QVERIFY(dialog);
        dialog->numberField()->field()->setText(QStringLiteral("0404"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!w.page->grantDialog());
        QTest::qWait(50);
        QCOMPARE(w.sent("POST", objectsPath("u-1008")), 0);
        // A new opening starts empty.
        w.named(QStringLiteral("readonlyGrantButton")).first()->press();
        QVERIFY(w.page->grantDialog());
        QCOMPARE(w.page->grantDialog()->numberField()->field()->text(), QString());
    }

    // The switch asks; the reload shows the new value.
    void theSwitchShowsTheNewValueOnlyAfterTheReload()
    {
        ReadonlyWindow w;
        w.openPage();
        w.select(QStringLiteral("u-1008"));
        // This pointer is used only until the reload, as the switches may be replaced by it;
        // afterwards the test looks them up again.
        ToggleSwitch* second = w.switches().at(1);
        QVERIFY(!second->isChecked());
        second->toggle();
        // The toggle only sends the wish: the switch keeps its old position, checked with no turn
        // of the event loop in between.
        QVERIFY(!second->isChecked());
        QTRY_COMPARE(w.toasts(), QStringList{ReadonlyAccessTexts::handlingUpdated().arg("2001-1")});
        QTRY_COMPARE(w.page->state().objects.at(1), (GrantedObject{"2001-1", true}));
        // The list is laid anew after the reload; until then it may hold no switch at all.
        QTRY_VERIFY(w.switches().size() > 1 && w.switches().at(1)->isChecked());
    }

    // The last object revoked takes the operator from the list and the selection with it.
    void revokingAsksFirstAndTheLastObjectClearsTheSelection()
    {
        ReadonlyWindow w;
        w.openPage();
        // This operator holds a single object, 2004-1, which brings the second line into the
        // question and leaves the operator with nothing after the revoke.
        w.select(QStringLiteral("1012"));
        w.named(QStringLiteral("readonlyRevokeButton")).first()->press();
        RevokeAccessQuestion* question = w.page->revokeQuestion();
        QVERIFY(question);
        QCOMPARE(question->findChild<QLabel*>("revokeAccessText")->text(),
                 ReadonlyAccessTexts::revokeQuestion().arg("2004-1") + u'\n' +
                     ReadonlyAccessTexts::revokeLastObject());
        question->cancelButton()->press();
        QTest::qWait(50);
        QCOMPARE(w.sent("DELETE", objectsPath("1012") + "/2004-1"), 0);
        // The question is opened and fetched again after the cancel; the earlier pointer belongs
        // to a dismissed one and is not reused.
        w.named(QStringLiteral("readonlyRevokeButton")).first()->press();
        w.page->revokeQuestion()->revokeButton()->press();
        QTRY_COMPARE(w.toasts(), QStringList{ReadonlyAccessTexts::revoked()});
        QTRY_COMPARE(w.page->state().operators.size(), 2);
        QCOMPARE(w.page->state().selectedOperatorId, std::nullopt);
        // The panes are laid anew on the state's next turn.
        QTRY_VERIFY(w.shows("readonlyNothingSelected"));
    }

    // Every action from the keyboard alone, and the keyboard where the user left it once the
    // panes are laid anew by the reload that follows.
    void theKeyboardKeepsItsPlaceAcrossReloads_data()
    {
        // The action picks the branch in the test. A name may belong to several widgets, such as
        // the rows, so the "focusKey" property tells which one has the keyboard; for the grant
        // button the key is empty.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("focusedName");
        QTest::addColumn<QString>("focusedKey");
        QTest::newRow("an operator chosen with Enter") << "choose"
                                                       << "readonlyOperatorRow"
                                                       << "u-1008";
        QTest::newRow("a switch flipped with Space") << "switch"
                                                     << "readonlyHandlingSwitch"
                                                     << "2001-1";
        QTest::newRow("a grant typed and sent with Enter") << "grant"
                                                           << "readonlyGrantButton"
                                                           << "";
        QTest::newRow("a grant dismissed with Escape") << "grant-escape"
                                                       << "readonlyGrantButton"
                                                       << "";
        QTest::newRow("a revoke dismissed with Escape") << "revoke-escape"
                                                        << "readonlyRevokeButton"
                                                        << "2002-1";
        // The first revoke button is that of 2002-1. Its row goes with the revoke, so the focus
        // has to move on to 2001-1 instead of being lost.
        QTest::newRow("a revoke confirmed: on to the next row") << "revoke"
                                                                << "readonlyRevokeButton"
                                                                << "2001-1";
    }
    void theKeyboardKeepsItsPlaceAcrossReloads()
    {
        QFETCH(QString, action);
        QFETCH(QString, focusedName);
        QFETCH(QString, focusedKey);
        ReadonlyWindow w;
        w.openPage();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // activation must be complete before a key is sent.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        const auto focused = [] { return QApplication::focusWidget(); };
        // The key goes to whatever holds the focus after setFocus(), not to the widget passed in,
        // so a stop that cannot take the focus does not get the key.
        const auto press = [&focused](QWidget* stop, Qt::Key key) {
            stop->setFocus(Qt::TabFocusReason);
            QTest::keyClick(focused(), key);
        };
        // Counted before the operator is chosen. From 0 the choice makes it 1 and a reload after
        // the action makes it 2, which is what the later check for more than objectLoads + 1 asks
        // for.
        const qsizetype objectLoads = w.sent("GET", objectsPath("u-1008") + "/detailed");
        press(w.operatorRow("u-1008"), Qt::Key_Return);
        // The second condition keeps the wait from ending on a state in which no objects have come
        // yet.
        QTRY_VERIFY(!w.page->state().loadingObjects && !w.page->state().objects.isEmpty());
        if (action == "switch") {
            press(w.switches().at(1), Qt::Key_Space);
            QTRY_COMPARE(w.page->state().objects.at(1), (GrantedObject{"2001-1", true}));
        } else if (action.startsWith("grant")) {
            press(w.named("readonlyGrantButton").first(), Qt::Key_Return);
            QVERIFY(w.page->grantDialog());
            QTRY_COMPARE(focused(), w.page->grantDialog()->numberField()->field());
            QTest::keyClicks(focused(), "0778");
            QTest::keyClick(focused(), action == "grant" ? Qt::Key_Return : Qt::Key_Escape);
            if (action == "grant")
                QTRY_COMPARE(w.page->state().objects.size(), 3);
        } else if (action.startsWith("revoke")) {
            press(w.named("readonlyRevokeButton").first(), Qt::Key_Return);
            RevokeAccessQuestion* question = w.page->revokeQuestion();
            QVERIFY(question);
            // The safe answer has the keyboard; Tab goes on to the other one.
            QCOMPARE(focused(), question->cancelButton());
            if (action == "revoke") {
                QTest::keyClick(focused(), Qt::Key_Tab);
                QCOMPARE(focused(), question->revokeButton());
                QTest::keyClick(focused(), Qt::Key_Return);
                QTRY_COMPARE(w.page->state().objects.size(), 1);
            } else {
                QTest::keyClick(focused(), Qt::Key_Escape);
            }
        }
        // A choice and a dismissal change nothing on the service, so no further reload is waited
        // for.
        if (action != "choose" && !action.endsWith("escape"))
            QTRY_VERIFY(w.sent("GET", objectsPath("u-1008") + "/detailed") > objectLoads + 1);
        QTRY_VERIFY(!w.page->state().loadingObjects && !w.page->state().loading);
        // Polled, since the focused widget may be replaced when the panes are laid anew, and for a
        // moment nothing may have the focus.
        QTRY_VERIFY2(focused() && focused()->objectName() == focusedName,
                     qPrintable(focused() ? focused()->objectName() : QString("nothing")));
        QCOMPARE(focused()->property("focusKey").toString(), focusedKey);
        QVERIFY(focused()->isVisible());
    }

    // A refused action only says why; nothing is reloaded.
    void aRefusalIsAToastAndNothingReloads_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("409") << CannedReply::envelope(QJsonValue::Null, 409, "role", 409)
                             << ReadonlyAccessTexts::status409();
        // The HTTP status is a success here; only the code 3 in the envelope tells of the refusal.
        QTest::newRow("200 with a code") << CannedReply::envelope(QJsonValue::Null, 3, "no")
                                         << ReadonlyAccessTexts::otherFailure();
    }
    void aRefusalIsAToastAndNothingReloads()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, text);
        ReadonlyWindow w;
        w.openPage();
        w.select(QStringLiteral("u-1008"));
        const qsizetype loads = w.sent("GET", objectsPath("u-1008") + "/detailed");
        w.console.service.server().enqueue("POST", "/api/v1/" + objectsPath("u-1008"), reply);
        w.switches().first()->toggle();
        QTRY_COMPARE(w.toasts(), QStringList{text});
        QTest::qWait(50);
        QCOMPARE(w.sent("GET", objectsPath("u-1008") + "/detailed"), loads);
        // The first switch was on and stays on, as the wish to turn it off was refused.
        QVERIFY(w.switches().first()->isChecked());
    }

    // A failed load keeps what was listed and offers "Retry".
    void aFailedLoadOffersRetry()
    {
        ReadonlyWindow w;
        // Has to be set before openPage(), whose load is the one that fails.
        w.double_().setRefusal(CannedReply::envelope(QJsonValue::Null, 403, "no", 403));
        w.openPage();
        QCOMPARE(w.page->state().error, std::optional<QString>(ReadonlyAccessTexts::status403()));
        QVERIFY(w.shows("readonlyOperatorsError"));
        w.double_().setRefusal(std::nullopt);
        dynamic_cast<TextLinkButton*>(
            w.page->findChild<QWidget*>(QStringLiteral("readonlyOperatorsRetry")))
            ->press();
        QTRY_COMPARE(w.page->state().operators.size(), 3);
        QCOMPARE(w.page->state().error, std::nullopt);
    }

    void withoutOperatorsItSaysHowToGetThem()
    {
        ReadonlyWindow w;
        w.double_().setBareLists(true);
        // An empty list is a valid answer and not an error, so the page shows its hint instead.
        // The reply is a bare array with no envelope, in keeping with setBareLists().
        w.console.service.server().enqueue("GET", "/api/v1/" + kOperators,
                                           CannedReply::json(200, QJsonArray{}));
        w.openPage();
        QVERIFY(w.shows("readonlyNoOperators"));
    }

    // An answer after the page has gone shows nothing.
    void nothingIsShownOnceThePageIsGone()
    {
        ReadonlyWindow w;
        w.openPage();
        w.select(QStringLiteral("u-1008"));
        w.switches().first()->toggle();
        delete w.page;
        w.page = nullptr;
        // The request still reaches the service; what the end of the page must prevent is the
        // toast, not the change.
        QTRY_COMPARE(w.sent("POST", objectsPath("u-1008")), 1);
        QTest::qWait(100);
        QVERIFY(w.toasts().isEmpty());
    }
};

ZT_WIDGET_TEST_MAIN(ReadonlyAccessPageTest)
#include "ReadonlyAccessPageTest.moc"
