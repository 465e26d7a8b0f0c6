// Company creation and the profile card in Russian, Kazakh and English, at 1280×800 and at the
// smallest window (956×538): the creation dialog empty, with its error, busy and after a
// refusal; the profile card before the profile has loaded, filled and saving. Each card is
// checked to fit its window. With SHOTS naming a folder, each is also written there as
// <shot>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/company/tests_areas_company_widgets
//       CompanyCreationShots
#include "api/session/UserProfileNotifier.h"
#include "app/LocaleNotifier.h"
#include "areas/company/widgets/CreateCompanyDialog.h"
#include "areas/company/widgets/ProfileSettingsDialog.h"
#include "devserver/CannedReply.h"
#include "kit/components/LabeledTextField.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace creation_shots {

// Holds one signed-in console and the window whose pictures are taken. The window is declared
// after the console, so it is destroyed first, and a dialog inside it never outlives the scope it
// was opened with.
struct CreationShotFrame
{
    CreationShotFrame(QSize size, AppLocale locale)
    {
        // The locale is set before a dialog is opened, so the dialog is built with its texts
        // already in that language.
        console.scope->notifier(localeProvider).setLocale(locale);
        paintAsPage(window);
        window.resize(size);
        window.show();
    }
    ~CreationShotFrame()
    {
        // Direct children are enough: deleting a child takes its own children with it. A recursive
        // list would also name those grandchildren, and they would be deleted twice.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // Objects waiting in deleteLater() are destroyed here, while the console still exists, and
        // not in the event loop of a later case.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Queues one slow reply for a path given without its "/api/v1/" prefix. The 1500 ms leave time
    // to check and picture the busy state, which the cases do 60 ms after sending.
    void hold(const QString& method, const QString& path)
    {
        console.service.server().enqueue(method.toLatin1(), "/api/v1/" + path,
                                         CannedReply::envelope(QJsonValue::Null).delayed(1500));
    }

    SignedIn console;
    QWidget window;
};

} // namespace creation_shots

using namespace creation_shots;

class CompanyCreationShots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The current texts are shared by the whole process, so the language of one row must not stay
    // for the next case.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theCreationDialog_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theCreationDialog()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        CreationShotFrame frame(size, AppLocale(locale));
        const QString tail = variant + "-" + lang;
        CreateCompanyDialog* dialog =
            CreateCompanyDialog::open(*frame.console.scope, &frame.window);
        QTest::qWait(20);
        QVERIFY(fitsIn(*dialog->card(), frame.window));
        QVERIFY(saveShot(frame.window, "company-create-empty-" + tail));

        dialog->fields().at(0)->field()->setText(QStringLiteral("ТОО «Қорған Секьюрити»"));
        // Ten digits here, against the twelve of the number entered further down: this one brings
        // up the error for the second picture.
        dialog->fields().at(1)->field()->setText(QStringLiteral("1902400123"));
        dialog->submitCreateCompany();
        QTest::qWait(20);
        QVERIFY(fitsIn(*dialog->card(), frame.window));
        QVERIFY(saveShot(frame.window, "company-create-error-" + tail));

        dialog->fields().at(1)->field()->setText(QStringLiteral("000000000403"));
        dialog->fields().at(2)->field()->setText(QStringLiteral("Алматы, пр. Достык 5"));
        dialog->fields().at(3)->field()->setText(QStringLiteral("+7 701 555 00 00"));
        frame.hold("POST", "company/self-create");
        dialog->submitCreateCompany();
        QTest::qWait(60);
        QVERIFY(dialog->isBusy());
        QVERIFY(saveShot(frame.window, "company-create-busy-" + tail));
        // The limit has to cover the 1500 ms hold. The held reply carries no data and leaves the
        // dialog open, so the same entries can be sent again.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isBusy(), 8000);

        // Nothing is held this time, so the service double answers by itself, and its refusal of
        // this number is what sets the error.
        dialog->submitCreateCompany();
        QTRY_VERIFY(!dialog->isBusy() && dialog->error());
        QVERIFY(fitsIn(*dialog->card(), frame.window));
        QVERIFY(saveShot(frame.window, "company-create-refused-" + tail));
    }

    void theProfileCard_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theProfileCard()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        CreationShotFrame frame(size, AppLocale(locale));
        const QString tail = variant + "-" + lang;
        // The profile's first load waits for its turn; the card is earlier.
        auto* early = ProfileSettingsDialog::open(*frame.console.scope, &frame.window);
        // There must be no wait between opening the card and this check: a turn of the event loop
        // would let the profile load go on.
        QVERIFY(!frame.console.scope->read(userProfileProvider));
        QVERIFY(fitsIn(*early->card(), frame.window));
        QVERIFY(saveShot(frame.window, "profile-card-unloaded-" + tail));
        QTest::keyClick(early, Qt::Key_Escape);
        // The second card is opened after the profile has arrived, so it starts out filled.
        QTRY_VERIFY(frame.console.scope->read(userProfileProvider).has_value());

        auto* card = ProfileSettingsDialog::open(*frame.console.scope, &frame.window);
        QTest::qWait(20);
        QVERIFY(fitsIn(*card->card(), frame.window));
        QVERIFY(saveShot(frame.window, "profile-card-filled-" + tail));
        frame.hold("PUT", "web/user/update");
        card->save();
        // The case ends with the save still held, so the frame's destructor removes a card that is
        // busy.
        QTest::qWait(60);
        QVERIFY(card->isBusy());
        QVERIFY(saveShot(frame.window, "profile-card-saving-" + tail));
    }
};

ZT_WIDGET_TEST_MAIN(CompanyCreationShots)
#include "CompanyCreationShots.moc"
