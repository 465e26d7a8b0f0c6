// The company page's navigation and general information in Russian, Kazakh and English, at
// 1280×800 and at the smallest window (956×538): the nine sections of an owner and the one of an
// operator, the owner's page at 639 and at 640 px of room, "No company data", a failed first
// load, the profile editor with several phones and regions and a type outside the table (its
// list open), the logo menu and an upload under way. Each shot is checked to fit its window.
// With SHOTS naming a folder, each is also written there as company-<shot>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/company/tests_areas_company_widgets
//       CompanyProfileShots
#include "app/LocaleNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/widgets/CompanyGeneralSection.h"
#include "areas/company/widgets/CompanyScreen.h"
#include "areas/company/widgets/CompanySectionNav.h"
#include "areas/company/widgets/profile/CompanyDetailsPage.h"
#include "areas/company/widgets/profile/CompanyProfileEditor.h"
#include "areas/company/widgets/profile/ProfileDropdown.h"
#include "areas/company/widgets/profile/ProfileLogoPicker.h"
#include "areas/company/widgets/profile/ProfileRepeatableField.h"
#include "devserver/DemoCompanyProfiles.h"
#include "support/Await.h"
#include "support/FakeFileOpenDialog.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>

using namespace zt;
using namespace zt::testing;

namespace profileshots {

// A company that holds no details and loads nothing.
class NoProfileCompany : public CompanyNotifier
{
protected:
    // theMessages() puts this notifier in through an override of companyProvider, so the screen
    // has no details to show from the moment it is built.
    CompanyState build() override { return {std::nullopt, false, std::nullopt}; }
};

// A signed-in console and a window holding the company screen, made anew for each case so that its
// locale, size and server replies don't reach the next. Members are built in the order they are
// declared: files comes before console because the constructor hands it on in console's overrides,
// and window comes after console so that the screen is destroyed while the scope it was given
// still exists.
struct ProfileShotFrame
{
    // The list of overrides is taken by value, so adding the file dialog's override changes this
    // copy and not the caller's list.
    ProfileShotFrame(QSize size, AppLocale locale, const QString& login = kDispatcher,
                     QList<ProviderOverride> overrides = {},
                     std::function<void(ServiceDouble&)> prepare = {})
        : console({.login = login,
                   .overrides = overrides << fileOpenDialogProvider.overrideWithValue(files),
                   .prepare = std::move(prepare)})
    {
        // Set before the screen is built, so its widgets take their first texts in the shot's
        // language.
        console.scope->notifier(localeProvider).setLocale(locale);
        paintAsPage(window);
        window.resize(size);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        console.scope->notifier(companyProvider);
        screen = new CompanyScreen(*console.scope, &window);
        column->addWidget(screen);
        window.show();
    }

    CompanyGeneralSection* general() const
    {
        // Null while another section is open, because the cast fails on its page.
        return dynamic_cast<CompanyGeneralSection*>(screen->sectionPage());
    }
    CompanyDetailsPage* details() const
    {
        // Also null while the general section holds something other than the details page;
        // awaitDetails() polls on that.
        return general() ? dynamic_cast<CompanyDetailsPage*>(general()->content()) : nullptr;
    }
    void awaitDetails()
    {
        QTRY_VERIFY_WITH_TIMEOUT(details(), 10000);
        // The logo's picture comes after the page.
        QTest::qWait(300);
    }
    // The first editor under the window, or null when there is none.
    CompanyProfileEditor* editor() const
    {
        return childrenOf<CompanyProfileEditor>(&window).value(0);
    }
    QPixmap shotWithPopups()
    {
        // A popup is a window of its own, so grabbing the main window leaves it out. The menu and
        // the combo box's list are painted on top by the class names Qt gives them.
        QPixmap shot = window.grab();
        drawPopups(shot, window, "QMenu");
        drawPopups(shot, window, "QComboBoxPrivateContainer");
        return shot;
    }

    // Shared with the provider's override, so an answer a test appends here reaches the dialog the
    // editor opens.
    std::shared_ptr<FakeFileOpenDialog> files = std::make_shared<FakeFileOpenDialog>();
    SignedIn console;
    QWidget window;
    CompanyScreen* screen = nullptr;
};

} // namespace profileshots

using namespace profileshots;

class CompanyProfileShots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row, so no row starts with the texts the one before it left behind.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theNavigationAndThePage_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theNavigationAndThePage()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const QString tail = variant + "-" + lang;
        {
            // The block ends the owner's console and window before the operator's are made.
            ProfileShotFrame owner(size, AppLocale(locale));
            owner.awaitDetails();
            QCOMPARE(owner.screen->offeredSections().size(), 9);
            QVERIFY(fitsIn(*owner.screen->navigation(), owner.window));
            QVERIFY(saveShot(owner.window, "company-owner-" + tail));
        }
        ProfileShotFrame operatorFrame(size, AppLocale(locale), kOperator);
        operatorFrame.awaitDetails();
        QCOMPARE(operatorFrame.screen->offeredSections().size(), 1);
        QVERIFY(saveShot(operatorFrame.window, "company-operator-" + tail));
    }

    // The page at 639 and at 640 px of room, beside the navigation.
    void theWidthsOfTheLayout_data()
    {
        QTest::addColumn<int>("room");
        QTest::newRow("639") << 639;
        QTest::newRow("640") << 640;
    }
    void theWidthsOfTheLayout()
    {
        QFETCH(int, room);
        // Works back from the wanted room to the window's width by adding the navigation and a
        // margin on both sides. The check of contentWidth() below confirms the sum before the
        // columns are judged.
        const QSize size(CompanySectionNav::kWidth + room + 2 * CompanyDetailsPage::kSideMargin,
                         800);
        ProfileShotFrame frame(size, AppLocale::en);
        frame.awaitDetails();
        QTRY_COMPARE(frame.details()->contentWidth(), room);
        // The limit belongs to the wide side: 640 gives two columns, 639 gives one.
        QCOMPARE(frame.details()->isTwoColumns(), room >= 640);
        frame.details()->scrollArea()->ensureWidgetVisible(frame.details()->logo());
        QTest::qWait(50);
        QVERIFY(saveShot(frame.window, QStringLiteral("company-general-%1-en").arg(room)));
    }

    void theMessages_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theMessages()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const QString tail = variant + "-" + lang;
        {
            // The override needs no server reply, so the message is checked without waiting,
            // unlike the failed load below.
            ProfileShotFrame empty(size, AppLocale(locale), kDispatcher,
                                   {companyProvider.overrideWith(
                                       [] { return std::make_shared<NoProfileCompany>(); })});
            QCOMPARE(empty.general()->showing(), CompanyGeneralSection::Showing::noData);
            QVERIFY(saveShot(empty.window, "company-no-data-" + tail));
        }
        ProfileShotFrame failed(
            size, AppLocale(locale), kDispatcher, {}, [](ServiceDouble& service) {
                // Queued before the screen sends its first request, so the 503 meets the first
                // load. Queued after the frame was built, it could come too late and the profile
                // would show instead.
                service.server().enqueue("GET", "/api/v1/company/public-profile",
                                         dev::CannedReply::text(503, "busy"));
            });
        QTRY_COMPARE(failed.general()->showing(), CompanyGeneralSection::Showing::error);
        QVERIFY(saveShot(failed.window, "company-error-" + tail));
    }

    void theEditor_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theEditor()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const QString tail = variant + "-" + lang;
        ProfileShotFrame frame(size, AppLocale(locale));
        frame.awaitDetails();
        // A copy, so the changes below reach the editor and leave the notifier's state as it was
        // loaded. The dereference relies on awaitDetails() having seen the details page.
        CompanyDetails details = *frame.console.scope->read(companyProvider).details;
        // The dropdown has to list this raw label as its last entry, which is checked once the
        // list is open.
        details.companyType = "monitoring_center";
        details.companyTypeLabelRaw = "Пульт централизованного наблюдения";
        details.serviceRegions << "Конаев"
                               << "Талгар";
        CompanyProfileEditor::open(&frame.window, *frame.console.scope, details);
        CompanyProfileEditor* editor = frame.editor();
        QVERIFY(editor);
        QTest::qWait(300);
        QVERIFY(fitsIn(*editor->card(), frame.window));
        QVERIFY(saveShot(frame.window, "company-editor-" + tail));

        // The form scrolls inside the card, so each part is brought into view before its shot.
        auto* scroll = childrenOf<QScrollArea>(editor->card()).value(0);
        scroll->ensureWidgetVisible(editor->phones());
        QTest::qWait(50);
        QVERIFY(saveShot(frame.window, "company-editor-phones-" + tail));

        scroll->ensureWidgetVisible(editor->typeDropdown());
        editor->typeDropdown()->showPopup();
        QTest::qWait(100);
        QCOMPARE(editor->typeDropdown()->labels().last(), "Пульт централизованного наблюдения");
        QVERIFY(saveShot(frame.shotWithPopups(), "company-editor-types-" + tail));
        // Left open, the list would be painted into the logo menu's shot too.
        editor->typeDropdown()->hidePopup();

        scroll->ensureWidgetVisible(editor->logo());
        editor->logo()->menuButton()->press();
        QTest::qWait(100);
        // This relies on press() returning while the menu is up; a menu run in a modal loop of its
        // own would hold the test at the press.
        QVERIFY(editor->logo()->menu()->isVisible());
        QVERIFY(saveShot(frame.shotWithPopups(), "company-editor-logo-menu-" + tail));
        editor->logo()->menu()->hide();

        QTemporaryDir dir;
        const QString path = dir.filePath("logo.png");
        QFile file(path);
        // The dialog answers with a path, so a file has to exist there. Closing it writes the
        // buffered bytes out before the editor can read them.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
        file.close();
        frame.files->answers.append(QUrl::fromLocalFile(path));
        // The reply is held back for 2,000 ms and the check comes about 100 ms after the start, so
        // the upload is still running in the shot.
        frame.console.service.server().enqueue(
            "POST", "/api/v1/company/upload",
            dev::CannedReply::envelope(QJsonObject{}).delayed(2000));
        editor->uploadCompanyLogo();
        QTest::qWait(100);
        QVERIFY(editor->isUploading());
        QVERIFY(saveShot(frame.window, "company-editor-uploading-" + tail));
        editor->cancel();
    }
};

// The test class is declared in a .cpp file, so its moc output is included by hand below; without
// it the meta-object would be undefined.
ZT_TEST_MAIN(CompanyProfileShots)
#include "CompanyProfileShots.moc"
