/*
 * Checks the profile dialog from the outside: what it shows, what request a save sends, and what
 * it leaves behind in the profile that the scope holds. Each test builds its own ProfileWindow,
 * which brings a signed-in console, the service double and a window to open the dialog over.
 * Replies that differ from the double's usual ones have to be queued before the request they
 * answer goes out. Tests either wait for the profile first or open the dialog earlier on purpose,
 * and that order decides what the name fields hold.
 */
#include "areas/company/widgets/ProfileSettingsDialog.h"

#include "api/session/UserProfileNotifier.h"
#include "devserver/CannedReply.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace {

// The paths stand without a prefix because requestsTo() is asked with them as they are, while
// enqueue() on the server needs "/api/v1/" put in front.
const QString kUpdatePath = QStringLiteral("web/user/update");
const QString kUserProfilePath = QStringLiteral("web/user/get");

// How the double answers the save.
enum class Answer
{
    stored,
    refused,
    // An envelope with null data: an answer that arrives but brings no profile must count as a
    // failed save.
    withoutProfile,
};

// The operator's console on the double, a window for the dialog to lie over.
struct ProfileWindow
{
    // Members are destroyed in reverse order, so the window goes before the console and its scope.
    // Swapping the two would leave the window standing after the scope that its dialogs were
    // opened with.
    SignedIn console;
    QWidget window;

    ProfileWindow()
    {
        window.resize(1366, 768);
        window.show();
    }

    ProviderScope& scope() { return *console.scope; }

    void awaitProfile() { QTRY_VERIFY(scope().read(userProfileProvider).has_value()); }

    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    QList<QJsonObject> sentUpdates() const
    {
        QList<QJsonObject> bodies;
        for (const dev::ReceivedRequest& request : console.service.requestsTo(kUpdatePath))
            bodies << request.json().toObject();
        return bodies;
    }
};

} // namespace

// QtTest carries column values in QVariant, which needs the enum known as a metatype. The macro
// specializes a template of the global namespace, so it stands outside the anonymous one.
Q_DECLARE_METATYPE(Answer)

class ProfileSettingsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row too, so the toast literals below can be English; cleanup() puts
    // the Russian texts back.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void showsTheStoredProfile()
    {
        ProfileWindow w;
        w.awaitProfile();
        auto* dialog = ProfileSettingsDialog::open(w.scope(), &w.window);
        QCOMPARE(dialog->firstNameField()->text(), QString("Айгерим"));
        QCOMPARE(dialog->lastNameField()->text(), QString("Садыкова"));
        QCOMPARE(dialog->emailValue()->text(), kOperator);
        QCOMPARE(dialog->iinValue()->text(), QString("950101400123"));
        QVERIFY(dialog->firstNameField()->hasFocus());
        QCOMPARE(dialog->initialsValue()->text(), "АС");
        // Escape closes it, as every dialog.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isHidden());
        // So does the close button.
        auto* again = ProfileSettingsDialog::open(w.scope(), &w.window);
        QTest::mouseClick(again->closeButton(), Qt::LeftButton);
        QVERIFY(again->isHidden());
    }

    // The header and the locked rows show the profile the service holds, as plain text; what it
    // lacks is a dash. The profile is read after the dialog came up: the names stay as they were
    // when it opened, empty.
    void theHeaderAndTheLockedRowsFollowTheProfile_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("initials");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("iin");
        QTest::newRow("a first name only, no IIN")
            << QByteArray(R"({"firstName": "dana", "lastName": "", "email": "d@z.test"})") << "D"
            << "d@z.test"
            << "—";
        // Numbers are taken as their text: 42 gives "4" and 7 gives "7", hence "47"; the numeric
        // IIN keeps all twelve digits.
        QTest::newRow("names as numbers")
            << QByteArray(R"({"firstName": 42, "lastName": 7, "iin": 950101400123})") << "47"
            << "—"
            << "950101400123";
        // The emoji takes two UTF-16 units, so cutting a single QChar would split it. The e-mail
        // looks like markup and has to appear letter for letter.
        QTest::newRow("an emoji and right-to-left letters")
            << QByteArray(R"({"firstName": "😀 Ann", "lastName": "שרה", "email": "<b>x</b>"})")
            << "😀ש"
            << "<b>x</b>"
            << "—";
        QTest::newRow("ten thousand letters")
            << (R"({"firstName": ")" + QByteArray(10000, 'a') + R"(", "lastName": "b"})") << "AB"
            << "—"
            << "—";
        QTest::newRow("blank names") << QByteArray(R"({"firstName": "  ", "lastName": ""})") << "—"
                                     << "—"
                                     << "—";
        QTest::newRow("no profile") << QByteArray("null") << "—"
                                    << "—"
                                    << "—";
    }
    void theHeaderAndTheLockedRowsFollowTheProfile()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, initials);
        QFETCH(QString, email);
        QFETCH(QString, iin);
        ProfileWindow w;
        // QJsonDocument holds an array or an object at the top, so a bare null is wrapped in
        // brackets and taken out again as the first element.
        const QJsonDocument document = QJsonDocument::fromJson("[" + data + "]");
        // Queued before the first load leaves, so that load gets this row's data instead of the
        // double's own profile.
        w.console.service.server().enqueue(
            "GET", "/api/v1/" + kUserProfilePath,
            dev::CannedReply::envelope(document.array().first(), 0, {}, 200));
        auto* dialog = ProfileSettingsDialog::open(w.scope(), &w.window);
        QCOMPARE(dialog->initialsValue()->text(), "—");
        QCOMPARE(dialog->emailValue()->text(), "—");
        QTRY_VERIFY(!w.console.service.requestsTo(kUserProfilePath).isEmpty());
        QTRY_COMPARE(dialog->initialsValue()->text(), initials);
        QCOMPARE(dialog->emailValue()->text(), email);
        QCOMPARE(dialog->iinValue()->text().left(20), iin.left(20));
        QCOMPARE(dialog->firstNameField()->text(), QString());
        QCOMPARE(dialog->lastNameField()->text(), QString());
        // QLabel's default format guesses whether a text is markup and would show the tagged
        // e-mail as bold, so each label has to be set to plain text.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The names go trimmed with the stored phone and e-mail; the stored profile becomes what the
    // service answers, and the dialog goes. A refusal or an answer without a profile keeps the
    // dialog with what was typed, the profile as it was, and says so.
    void savesTheNamesOrSaysItCouldNot_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored") << Answer::stored << true;
        QTest::newRow("refused") << Answer::refused << false;
        QTest::newRow("answer without a profile") << Answer::withoutProfile << false;
    }

    void savesTheNamesOrSaysItCouldNot()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, stored);
        ProfileWindow w;
        w.awaitProfile();
        const UserProfile before = *w.scope().read(userProfileProvider);
        dev::DevServer& server = w.console.service.server();
        if (answer == Answer::refused)
            w.console.service.service().refuseProfileUpdates(true);
        if (answer == Answer::withoutProfile)
            server.enqueue("PUT", "/api/v1/" + kUpdatePath,
                           dev::CannedReply::envelope(QJsonValue::Null));

        auto* dialog = ProfileSettingsDialog::open(w.scope(), &w.window);
        // Turns null when the dialog is destroyed, so the checks after the save hold whether it is
        // only hidden or already deleted.
        QPointer<ProfileSettingsDialog> alive = dialog;
        dialog->firstNameField()->setText("  Dana \t");
        dialog->lastNameField()->setText(" Omarova ");
        QTest::keyClick(dialog->firstNameField(), Qt::Key_Return);
        // Checked straight after the key press, with no waiting: the dialog must lock itself
        // before an answer can arrive. The close button stays enabled, so the user can still
        // leave.
        QVERIFY(dialog->isBusy());
        QVERIFY(!dialog->saveButton()->isEnabled());
        QVERIFY(dialog->saveButton()->isBusy());
        QVERIFY(!dialog->firstNameField()->isEnabled());
        QVERIFY(!dialog->lastNameField()->isEnabled());
        QVERIFY(dialog->closeButton()->isEnabled());

        QTRY_COMPARE(w.sentUpdates().size(), 1);
        const QJsonObject sent = w.sentUpdates().first();
        // Equality covers the whole object, so a key too many fails as well as a missing one.
        QCOMPARE(sent, (QJsonObject{{"firstName", "Dana"},
                                    {"lastName", "Omarova"},
                                    {"contactPhone", before.phoneNumber},
                                    {"email", before.email}}));
        if (stored) {
            QTRY_VERIFY(!alive || alive->isHidden());
            UserProfile after = before;
            after.firstName = "Dana";
            after.lastName = "Omarova";
            QCOMPARE(*w.scope().read(userProfileProvider), after);
            QVERIFY(w.toasts().isEmpty());
            return;
        }
        QTRY_COMPARE(w.toasts(), QStringList{"Could not save the profile."});
        QVERIFY(alive && alive->isVisible() && !alive->isBusy());
        QVERIFY(alive->saveButton()->isEnabled());
        QVERIFY(!alive->saveButton()->isBusy());
        QVERIFY(alive->firstNameField()->isEnabled());
        // The typed text keeps its blanks: trimming applies to what is sent, not to the field.
        QCOMPARE(alive->firstNameField()->text(), QString("  Dana \t"));
        QCOMPARE(*w.scope().read(userProfileProvider), before);
    }

    // Before the profile has loaded there is nothing to send the names with.
    void aSaveBeforeTheProfileHasLoadedSendsNothing()
    {
        ProfileWindow w;
        // The profile's first load waits for its turn of the event loop; the dialog is earlier.
        auto* dialog = ProfileSettingsDialog::open(w.scope(), &w.window);
        QVERIFY(!w.scope().read(userProfileProvider));
        dialog->firstNameField()->setText("Dana");
        dialog->save();
        QTRY_COMPARE(w.toasts(), QStringList{"Could not save the profile."});
        QVERIFY(dialog->isVisible());
        QVERIFY(w.sentUpdates().isEmpty());
    }

    // Closed while the save runs, it neither closes again nor tells how the save went.
    void aDialogClosedDuringTheSaveStaysQuiet()
    {
        ProfileWindow w;
        w.awaitProfile();
        // The reply is a failure, which would raise a toast in an open dialog, and it is delayed
        // so that Escape comes first.
        w.console.service.server().enqueue(
            "PUT", "/api/v1/" + kUpdatePath,
            dev::CannedReply::envelope(QJsonValue::Null, 500, "nope").delayed(200));
        auto* dialog = ProfileSettingsDialog::open(w.scope(), &w.window);
        QPointer<ProfileSettingsDialog> alive = dialog;
        dialog->save();
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Closing must destroy the dialog, not merely hide it, even with a save begun.
        QTRY_VERIFY(!alive);
        QTRY_COMPARE(w.sentUpdates().size(), 1);
        // Absence cannot be polled for, so the test gives the delayed reply time to arrive before
        // it looks for toasts.
        QTest::qWait(400);
        QVERIFY(w.toasts().isEmpty());
    }
};

// The class with Q_OBJECT lives in a .cpp, so its moc output is included here at the end.
ZT_WIDGET_TEST_MAIN(ProfileSettingsDialogTest)
#include "ProfileSettingsDialogTest.moc"
