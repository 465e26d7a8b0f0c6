/*
 * Checks the company details page against a service double: what it shows, who may edit, how it
 * follows the width, and what happens to a website, a logo or a save. A fixture signs in, waits
 * until the company is loaded, and then forgets the requests made so far, so a case counts just
 * its own. Cases either put the page straight into the window, with the loaded details or altered
 * ones, or go through the general section when new details have to reach a page already on show.
 * Saves run from the page's edit button through the editor to the double, and are judged by the
 * requests received, the toasts and the text shown afterwards.
 */
#include "areas/company/widgets/profile/CompanyDetailsPage.h"
#include "api/session/AuthNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/widgets/CompanyGeneralSection.h"
#include "areas/company/widgets/profile/CompanyFieldGrid.h"
#include "areas/company/widgets/profile/CompanyLogoBox.h"
#include "areas/company/widgets/profile/CompanyProfileEditor.h"
#include "devserver/DemoCompanyProfiles.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Toast.h"
#include "kit/widgets/ApiImage.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeUrlOpener.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace detailspage {

// A signed-in console with its company loaded and its details page in a window.
struct DetailsWindow
{
    // Signs in and returns with the company's details loaded and the window shown, but without a
    // page: the case opens one itself, after changing the double or the window size if it needs
    // to.
    explicit DetailsWindow(const QString& login = kDispatcher,
                           const QString& companyId = QStringLiteral("c-100"))
        : console({.login = login, .overrides = {urlOpenerProvider.overrideWithValue(urls)}})
    {
        // The login starts in c-100, so another company needs a switch. It comes before the
        // company notifier is first asked for, so that the details awaited below are those of the
        // chosen company.
        if (companyId != QLatin1String("c-100"))
            QVERIFY(await(console.scope->notifier(authProvider).switchCompany(companyId, false)));
        console.scope->notifier(companyProvider);
        awaitUntil([this] { return !company().isLoading && company().details; });
        window.resize(1280, 800);
        new QVBoxLayout(&window);
        // Without margins the page is as wide as the window, which the width case relies on to
        // work out its window size.
        window.layout()->setContentsMargins(0, 0, 0, 0);
        window.show();
        // Sign-in and loading have sent requests of their own; dropping them lets a case expect
        // exactly one request, or none.
        console.service.server().clearReceived();
    }

    // Gives a reference to the live state, so a case that wants to compare before and after, or
    // alter the details, has to take a copy.
    const CompanyState& company() const { return console.scope->read(companyProvider); }
    dev::DemoCompanyProfiles& profiles() { return console.service.service().companyProfiles(); }

    // Shows a page with the given details, or with the loaded ones. The argument of value_or is
    // evaluated either way, so the company's details must be loaded even when the caller passes
    // its own.
    CompanyDetailsPage* open(std::optional<CompanyDetails> details = std::nullopt)
    {
        // At most one page made here stands in the layout; deleting a null pointer on the first
        // call does nothing.
        delete page;
        page =
            new CompanyDetailsPage(*console.scope, details.value_or(*company().details), &window);
        window.layout()->addWidget(page);
        page->show();
        return page;
    }

    // The page as the general section shows it, which puts new details into the same page.
    CompanyDetailsPage* openSection()
    {
        section = new CompanyGeneralSection(*console.scope, &window);
        window.layout()->addWidget(section);
        section->show();
        // The cast gives null when the section shows something other than the details page, so the
        // caller checks the result before using it.
        page = dynamic_cast<CompanyDetailsPage*>(section->content());
        return page;
    }

    QStringList toasts()
    {
        QStringList out;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            out << toast->card()->text();
        return out;
    }

    // Null when no editor is open, because value(0) of an empty list is a default value. The cases
    // wait for that null to learn that the editor has closed.
    CompanyProfileEditor* editor() const
    {
        return childrenOf<CompanyProfileEditor>(&window).value(0);
    }

    // Reads the whole text of each field and not the part that fits, so the comparisons don't
    // depend on the width or on an ellipsis. Needs an open page.
    QStringList fieldTexts() const
    {
        QStringList out;
        for (LineClampedText* value : page->fields()->values())
            out.append(value->fullText());
        return out;
    }

    // Must stay above the console: the constructor hands this pointer to the console's overrides,
    // and members are initialised in the order they are declared.
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
    SignedIn console;
    // Declared after the console so that it goes first, taking the page and the section, its
    // children, with it while their scope still exists.
    QWidget window;
    CompanyDetailsPage* page = nullptr;
    CompanyGeneralSection* section = nullptr;
};

// What the double was sent, the pictures it was asked for aside.
QList<dev::ReceivedRequest> calls(ServiceDouble& service)
{
    QList<dev::ReceivedRequest> out;
    for (const dev::ReceivedRequest& request : service.server().received()) {
        // Pictures load in their own time, so counting them would make a check for "nothing sent"
        // depend on timing.
        if (!request.path.startsWith(QLatin1String("/files/")))
            out.append(request);
    }
    return out;
}

// Details with nothing but an id, to show how the page treats values that are absent.
CompanyDetails onlyId()
{
    CompanyDetails details;
    details.id = "c-7";
    return details;
}

} // namespace detailspage

using namespace detailspage;

class CompanyDetailsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected captions and toasts below are English, so the language is set before each case
    // and put back to Russian after it.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theNineFieldsInTheirOrder()
    {
        DetailsWindow w;
        w.open();
        QStringList labels;
        // The caption is the first label inside a field. The positions matter beyond this case:
        // others read the short name at index 2 and the full name at index 6.
        for (int i = 0; i < 9; ++i)
            labels.append(childrenOf<QLabel>(w.page->fields()->field(i)).value(0)->text());
        QCOMPARE(labels, (QStringList{"Company ID", "Company type", "Short company name",
                                      "Number of employees", "Main company email",
                                      "Company registration number", "Full company name",
                                      "Technical company email", "Director full name"}));
        // The type is shown in words and not as its code, while the number of employees appears as
        // the service wrote it, with a plain hyphen.
        QCOMPARE(w.fieldTexts(),
                 (QStringList{
                     "c-100", "Security company (installation, monitoring and/or response)",
                     "Zorvel Security", "11-30", "office@zorvel.test", "190240012345",
                     "ТОО «Zorvel Security»", "support@zorvel.test", "Жумабаев Ерлан Маратович"}));
        QCOMPARE(w.page->address()->text(), "050000, Казахстан, Алматы, пр. Абая 10");
    }

    void emptyValuesShowADash()
    {
        DetailsWindow w;
        w.open(onlyId());
        // The id is the one value given; the eight others each keep their place with a dash, so
        // the order of the fields never shifts.
        QCOMPARE(w.fieldTexts(), (QStringList{"c-7", "—", "—", "—", "—", "—", "—", "—", "—"}));
        QCOMPARE(w.page->address()->text(), "—");
        QCOMPARE(w.page->phoneLines().size(), 0);
        // Phones and the website have no dash: without a value there is no line and no link at
        // all, so code using the link has to check it for null.
        QVERIFY(!w.page->websiteLink());
        QCOMPARE(w.page->countryAndRegions()->text(), "—");
        QCOMPARE(w.page->logo()->image()->showing(), ApiImage::Showing::fallback);
    }

    // An owner gets "Edit" and the public information; everyone else neither.
    void theOwnerSeesMore_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("owner");
        QTest::newRow("an owner") << kDispatcher << true;
        QTest::newRow("an operator") << kOperator << false;
        QTest::newRow("a read-only operator") << kReadonlyOperator << false;
    }
    void theOwnerSeesMore()
    {
        QFETCH(QString, login);
        QFETCH(bool, owner);
        DetailsWindow w(login);
        w.open();
        // Both parts are pointers that stay null for someone who isn't an owner; bool() turns them
        // into something to compare with the column.
        QCOMPARE(bool(w.page->editButton()), owner);
        QCOMPARE(bool(w.page->publicInfo()), owner);
        QCOMPARE(w.fieldTexts().size(), 9);
        // What follows uses the edit button and the public information, which are null for the two
        // operators.
        if (!owner)
            return;
        QCOMPARE(w.page->editButton()->text(), "Edit");
        QStringList phones;
        for (QLabel* line : w.page->phoneLines())
            phones.append(line->text());
        QCOMPARE(phones, (QStringList{"+7 727 300 10 00", "+7 727 300 10 01", "87012223344",
                                      "+49 30 1234567"}));
        // The country code takes the first line and the regions share the second, joined by
        // commas.
        QCOMPARE(w.page->countryAndRegions()->text(), "KZ\nАлматы, Алматинская область");
    }

    // 640 px of room: two to a line and the logo beside the public blocks; 639: one to a line
    // and the logo under them.
    void theLayoutFollowsTheWidth_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("twoColumns");
        // 639 and 640 stand on the two sides of the switch, so a limit moved by one pixel fails
        // one of them.
        QTest::newRow("639") << 639 << false;
        QTest::newRow("640") << 640 << true;
        QTest::newRow("1000") << 1000 << true;
    }
    void theLayoutFollowsTheWidth()
    {
        QFETCH(int, room);
        QFETCH(bool, twoColumns);
        DetailsWindow w;
        // The room is what remains between the side margins, so the window gets both added: a room
        // of 640 needs 640 plus twice kSideMargin.
        w.window.resize(room + 2 * CompanyDetailsPage::kSideMargin, 800);
        w.open();
        // The new size reaches the page through layout events, so the width is polled before
        // anything that depends on it is read.
        QTRY_COMPARE(w.page->contentWidth(), room);
        QCOMPARE(w.page->isTwoColumns(), twoColumns);
        QCOMPARE(w.page->fields()->columns(), twoColumns ? 2 : 1);
        QTest::qWait(20);
        const QWidget* first = w.page->fields()->field(0);
        const QWidget* second = w.page->fields()->field(1);
        // The first two fields have the same top exactly when they share a line; in one column the
        // second stands lower.
        QCOMPARE(first->y() == second->y(), twoColumns);
        // The logo and the phones may sit in different parents, so both rectangles are brought
        // into the coordinates of the public information before they are compared.
        const QRect logo(w.page->logo()->mapTo(w.page->publicInfo(), QPoint()),
                         w.page->logo()->size());
        const QRect phones(w.page->phoneLines().first()->mapTo(w.page->publicInfo(), QPoint()),
                           w.page->phoneLines().first()->size());
        if (twoColumns)
            QVERIFY(logo.left() > phones.right());
        else
            QVERIFY(logo.top() > phones.bottom());
        QCOMPARE(w.page->logo()->size(), QSize(CompanyLogoBox::kSide, CompanyLogoBox::kSide));
    }

    void theWebsiteOpensAsAWebAddressOnly_data()
    {
        QTest::addColumn<QString>("website");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("without a scheme") << "zorvel.test" << QStringList{"https://zorvel.test"};
        QTest::newRow("with https")
            << "https://zorvel.test/a" << QStringList{"https://zorvel.test/a"};
        QTest::newRow("with http") << "http://zorvel.test" << QStringList{"http://zorvel.test"};
        // For any scheme but http and https in these rows the link is still shown, but pressing it
        // opens nothing, hence the empty list.
        QTest::newRow("a script") << "javascript:alert(1)" << QStringList{};
        QTest::newRow("a file") << "file:///etc/passwd" << QStringList{};
    }
    void theWebsiteOpensAsAWebAddressOnly()
    {
        QFETCH(QString, website);
        QFETCH(QStringList, opened);
        DetailsWindow w;
        CompanyDetails details = *w.company().details;
        details.website = website;
        w.open(details);
        QVERIFY(w.page->websiteLink());
        QCOMPARE(childrenOf<QLabel>(w.page->websiteLink()).value(0)->font().underline(), true);
        w.page->websiteLink()->press();
        QStringList urls;
        for (const QUrl& url : w.urls->opened)
            urls.append(url.toString());
        QCOMPARE(urls, opened);
    }

    // Outside text stays plain: a long value keeps to one line with an ellipsis.
    void outsideTextStaysInItsPlace_data()
    {
        QTest::addColumn<QString>("name");
        // Long enough for the ellipsis check, which applies to names of more than 1000 characters;
        // the other rows may fit whole.
        QTest::newRow("ten thousand characters") << QString(10000, u'Ж');
        QTest::newRow("markup") << "<b>Zorvel</b><img src=x>";
        QTest::newRow("control characters") << QString("Zor\u0007vel\nSecurity\tLLP");
        QTest::newRow("right to left") << QString::fromUtf8("شركة الأمن Zorvel");
    }
    void outsideTextStaysInItsPlace()
    {
        QFETCH(QString, name);
        DetailsWindow w;
        CompanyDetails details = *w.company().details;
        details.name = name;
        details.address = name;
        w.open(details);
        QTest::qWait(20);
        LineClampedText* shown = w.page->fields()->values().at(2);
        // The value itself is kept unchanged, line breaks and control characters included; just
        // the text drawn on the line is adapted.
        QCOMPARE(shown->fullText(), name);
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QVERIFY(!shown->shownText().contains(u'\n'));
        // Less than three line heights leaves room for one line and some padding, but not for a
        // value that has wrapped over many lines.
        QVERIFY(shown->height() < 3 * QFontMetrics(shown->font()).height());
        if (name.size() > 1000)
            QVERIFY(shown->shownText().endsWith(u'…'));
        QCOMPARE(w.page->address()->textFormat(), Qt::PlainText);
        // A name of ten thousand characters must not push the page wider than its window.
        QVERIFY(w.page->width() <= w.window.width());
    }

    void theLogoLoadsAsItsKindSays_data()
    {
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<int>("showing");
        // The demo companies differ in the kind of their logo: c-100 has a raster picture and
        // c-200 a drawing, so choosing the company chooses the kind.
        QTest::newRow("a PNG") << "c-100" << int(ApiImage::Showing::raster);
        QTest::newRow("an SVG drawing") << "c-200" << int(ApiImage::Showing::vector);
    }
    void theLogoLoadsAsItsKindSays()
    {
        QFETCH(QString, companyId);
        QFETCH(int, showing);
        DetailsWindow w(kDispatcher, companyId);
        w.open();
        QTRY_COMPARE(int(w.page->logo()->image()->showing()), showing);
    }

    // No token leaves the service's host and no file is read: those addresses show "gallery".
    void aLogoElsewhereIsNotLoaded_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("a file") << "file:///etc/passwd";
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=";
        // This row and the next stay on the service's host, so there it is the answer that fails:
        // one has no picture, the other is not an image.
        QTest::newRow("missing") << "/files/company-logos/none.png";
        QTest::newRow("not an image") << "/api/v1/company/public-profile";
    }
    void aLogoElsewhereIsNotLoaded()
    {
        QFETCH(QString, address);
        DetailsWindow w;
        CompanyDetails details = *w.company().details;
        details.logoUrl = address;
        w.open(details);
        // The fallback might also be showing before a load has ended, so the check waits for the
        // end of loading and then a little longer for a late change.
        QTRY_VERIFY(!w.page->logo()->image()->isLoading());
        QTest::qWait(50);
        QCOMPARE(w.page->logo()->image()->showing(), ApiImage::Showing::fallback);
    }

    void aSaveFromTheEditorIsReported_data()
    {
        QTest::addColumn<std::optional<int>>("refusal");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("shownName");
        // An empty refusal means that the double accepts the edit. In the refused rows the name
        // expected at the end is the old one.
        QTest::newRow("saved") << std::optional<int>() << "Company data updated."
                               << "ТОО «Zorvel New»";
        QTest::newRow("refused with 400") << std::optional<int>(400) << "Could not update the data."
                                          << "ТОО «Zorvel Security»";
        QTest::newRow("refused with 403") << std::optional<int>(403) << "Could not update the data."
                                          << "ТОО «Zorvel Security»";
    }
    void aSaveFromTheEditorIsReported()
    {
        QFETCH(std::optional<int>, refusal);
        QFETCH(QString, toast);
        QFETCH(QString, shownName);
        DetailsWindow w;
        w.profiles().refuseEdits(refusal);
        // The section is needed here and not the bare page, since it is the section that puts the
        // reloaded details into the page.
        CompanyDetailsPage* page = w.openSection();
        QVERIFY(page);
        w.page->editButton()->press();
        CompanyProfileEditor* editor = w.editor();
        QVERIFY(editor);
        editor->field("fullName")->setText("ТОО «Zorvel New»");
        editor->saveButton()->press();
        // The toast is waited for first. By then the edit and, after a success, the reload have
        // been sent, so the requests below are counted without another wait.
        QTRY_COMPARE(w.toasts(), QStringList{toast});
        const auto edits = w.console.service.requestsTo("company/c-100/edit");
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().json().toObject().value("fullName").toString(), "ТОО «Zorvel New»");
        // The profile is loaded again after an accepted edit alone. The test is whether a refusal
        // exists, not its value: 400 and 403 both expect no reload.
        QCOMPARE(w.console.service.requestsTo("company/public-profile").size(), refusal ? 0 : 1);
        // The same page shows what the service holds now.
        QTRY_COMPARE(w.fieldTexts().at(6), shownName);
        // The page is updated in place; a new one in the section would be a different pointer.
        QCOMPARE(w.section->content(), page);
    }

    void aCancelledEditorSendsNothing()
    {
        DetailsWindow w;
        w.open();
        w.page->editButton()->press();
        w.editor()->field("email")->setText("other@zorvel.test");
        w.editor()->cancelButton()->press();
        QTRY_VERIFY(!w.editor());
        // That something does not happen can't be polled for, so a stray request or toast is given
        // a moment to turn up.
        QTest::qWait(50);
        QVERIFY(calls(w.console.service).isEmpty());
        QVERIFY(w.toasts().isEmpty());
    }

    void aPageGoneBeforeTheSaveEndsSaysNothing()
    {
        DetailsWindow w;
        w.open();
        // The 300 ms hold the edit open long enough for the page to be deleted between sending and
        // answer.
        w.console.service.server().enqueue("POST", "/api/v1/company/c-100/edit",
                                           CannedReply::envelope(QJsonObject{}).delayed(300));
        w.page->editButton()->press();
        w.editor()->saveProfile();
        // The editor closes without waiting for the service, so the edit is still under way when
        // it has gone.
        QTRY_VERIFY(!w.editor());
        delete w.page;
        // The page was deleted by hand, so the pointer is cleared: open() deletes whatever it
        // still holds.
        w.page = nullptr;
        // The save runs on without its page: the reload still follows the edit, and just the toast
        // is left out.
        QTRY_COMPARE(w.console.service.requestsTo("company/public-profile").size(), 1);
        QTest::qWait(50);
        QVERIFY(w.toasts().isEmpty());
    }
};

ZT_TEST_MAIN(CompanyDetailsPageTest)
#include "CompanyDetailsPageTest.moc"
