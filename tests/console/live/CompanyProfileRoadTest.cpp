/*
 * Drives the company page of the whole console against the service double, from opening /company
 * to the requests that a save or a logo upload sends. The fixture steers the router to the page
 * and finds its widgets by walking down from the current page; the accessors give null until that
 * part is built, so tests wait on them before use. Two tests compare the sections offered to two
 * logins, and the others change the profile and check both what the double received and what the
 * window then shows.
 */
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/widgets/CompanyGeneralSection.h"
#include "areas/company/widgets/CompanyScreen.h"
#include "areas/company/widgets/CompanySectionNav.h"
#include "areas/company/widgets/profile/CompanyDetailsPage.h"
#include "areas/company/widgets/profile/CompanyLogoBox.h"
#include "areas/company/widgets/profile/CompanyProfileEditor.h"
#include "areas/company/widgets/profile/ProfileLogoPicker.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/NavigationShell.h"
#include "devserver/DemoCompanyProfiles.h"
#include "devserver/DemoObjectPhotos.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "kit/widgets/ApiImage.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace company_profile_road_test {

// The whole console on the double, in English, signed in as one of its users.
struct CompanyConsole : WholeConsole
{
    // The base is built first, so the scope exists and the login is done with by the time the body
    // moves the router.
    explicit CompanyConsole(const QString& login) : WholeConsole({.login = login})
    {
        scope->read(routerProvider).go(QStringLiteral("/company"));
    }

    // Null while another page is current or the shell holds a different area, which is why callers
    // poll it instead of reading it once.
    CompanyScreen* screen() const
    {
        auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
        return shell ? dynamic_cast<CompanyScreen*>(shell->page()) : nullptr;
    }
    // Null as well when a section other than the general one is open, or while that section shows
    // some other content.
    CompanyDetailsPage* details() const
    {
        auto* general =
            screen() ? dynamic_cast<CompanyGeneralSection*>(screen()->sectionPage()) : nullptr;
        return general ? dynamic_cast<CompanyDetailsPage*>(general->content()) : nullptr;
    }
    // A hidden editor does not count, so a null here means that the dialog is closed even if its
    // widget still exists as a child of the window.
    CompanyProfileEditor* editor() const
    {
        const auto editors = childrenOf<CompanyProfileEditor>(&window);
        for (CompanyProfileEditor* editor : editors) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }
    // Comparing this with a list of one text also shows that no other toast is up.
    QStringList toasts()
    {
        QStringList out;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            out << toast->card()->text();
        return out;
    }
    // A reference into the running double, so a refusal set through it applies to the requests
    // that follow.
    dev::DemoCompanyProfiles& profiles() { return service.service().companyProfiles(); }
};

} // namespace company_profile_road_test

using namespace company_profile_road_test;

// Each test builds its own console and double, so edits, uploads and refusals do not carry over to
// the next one.
class CompanyProfileRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anOwnerWalksTheNineSections()
    {
        CompanyConsole c(kDispatcher);
        QTRY_VERIFY(c.screen());
        QTRY_VERIFY(c.details());
        const QList<CompanySection> sections = c.screen()->offeredSections();
        QCOMPARE(sections.size(), 9);
        for (CompanySection section : sections) {
            c.screen()->navigation()->entry(section)->press();
            // Compared without waiting: pressing an entry has to change the section before press()
            // returns.
            QCOMPARE(c.screen()->section(), section);
            QVERIFY(c.screen()->sectionPage());
            // A section wider than the window would not fit in it.
            QVERIFY(c.screen()->sectionPage()->width() <= c.window.width());
        }
        // Going back to the first section has to bring the details page up again after the others
        // have taken its place.
        c.screen()->navigation()->entry(CompanySection::general)->press();
        QTRY_VERIFY(c.details());
    }

    void anOperatorSeesTheGeneralInformationAlone()
    {
        CompanyConsole c(kOperator);
        QTRY_VERIFY(c.screen());
        QCOMPARE(c.screen()->offeredSections(), QList<CompanySection>{CompanySection::general});
        QTRY_VERIFY(c.details());
        // The operator's details page has neither the edit button nor the public information; both
        // read as null.
        QVERIFY(!c.details()->editButton());
        QVERIFY(!c.details()->publicInfo());
    }

    void anOwnerSavesTheProfile()
    {
        CompanyConsole c(kDispatcher);
        QTRY_VERIFY(c.details());
        c.details()->editButton()->press();
        QTRY_VERIFY(c.editor());
        // Typed with two spaces in front and one behind; the expected body below holds the name
        // without them.
        c.editor()->field("fullName")->setText("  ТОО «Zorvel Security Group» ");
        c.editor()->field("website")->setText("https://zorvel.test");
        c.editor()->saveButton()->press();
        QTRY_COMPARE(c.toasts(), QStringList{"Company data updated."});

        const auto edits = c.service.requestsTo("company/c-100/edit");
        QCOMPARE(edits.size(), 1);
        const QJsonObject body = edits.first().json().toObject();
        // A list and not a JSON object, because QJsonObject sorts its keys and would lose the
        // order checked further down.
        const QList<QPair<QString, QJsonValue>> expected{
            {"biniin", "190240012345"},
            {"name", "Zorvel Security"},
            {"fullName", "ТОО «Zorvel Security Group»"},
            {"firstName", "Ерлан"},
            {"lastName", "Жумабаев"},
            {"surName", "Маратович"},
            {"email", "office@zorvel.test"},
            {"clientEmail", "clients@zorvel.test"},
            {"techEmail", "support@zorvel.test"},
            {"contactPhone", "+7727 300 10 00"},
            {"phones", QJsonArray{"+7727 300 10 01", "+787012223344", "+49 30 1234567"}},
            {"address", "050000, Казахстан, Алматы, пр. Абая 10"},
            {"website", "https://zorvel.test"},
            {"regNumber", "12345-1910-TOO"},
            {"employeeCount", "11-30"},
            {"country", "KZ"},
            {"serviceRegions", QJsonArray{"Алматы", "Алматинская область"}},
            {"companyType", "SECURITY_COMPANY"}};
        // The loop looks up the expected keys alone, so the count is what rules out additional
        // ones.
        QCOMPARE(body.size(), qsizetype(expected.size()));
        for (const auto& [key, value] : expected)
            QVERIFY2(body.value(key) == value, qPrintable(key));
        // The keys went in the editor's order.
        const QByteArray raw = edits.first().body;
        // Starts at -1 so that the first key passes at any position, while a missing key, for
        // which indexOf gives -1, fails against any value of last.
        qsizetype last = -1;
        for (const auto& entry : expected) {
            // The quotes and the colon make the search match a whole key, not a value or the tail
            // of a longer key.
            const qsizetype at = raw.indexOf('"' + entry.first.toUtf8() + "\":");
            QVERIFY2(at > last, qPrintable(entry.first));
            last = at;
        }
        QTRY_COMPARE(c.scope->read(companyProvider).details->fullName,
                     "ТОО «Zorvel Security Group»");
    }

    void anOwnerUploadsALogoAndSeesIt()
    {
        CompanyConsole c(kDispatcher);
        QTRY_VERIFY(c.details());
        // Declared in the test's scope so that the file still exists when the upload reads it.
        QTemporaryDir dir;
        const QString path = dir.filePath("new logo.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(dev::DemoObjectPhotos::solidPng(64, 64, 0xDC2222));
        file.close();
        // The answer is queued before the action runs, so the fake file picker has it ready.
        c.desktop.files->answers.append(QUrl::fromLocalFile(path));
        c.details()->editButton()->press();
        QTRY_VERIFY(c.editor());
        c.editor()->logo()->uploadAction()->trigger();
        QTRY_COMPARE(c.toasts(), QStringList{"Logo updated."});
        QCOMPARE(c.profiles().uploads().size(), 1);
        QCOMPARE(c.profiles().uploads().first().fileName, "new logo.png");
        ApiImage* image = c.editor()->logo()->box()->image();
        QTRY_COMPARE(image->showing(), ApiImage::Showing::raster);
        // The picture is built again from the same size and colour, so the bytes must match
        // exactly and not just look alike.
        QCOMPARE(image->bytes(), dev::DemoObjectPhotos::solidPng(64, 64, 0xDC2222));
        // Cancelling drops the form but not the logo, which was already stored by its own request.
        c.editor()->cancelButton()->press();
        QTRY_VERIFY(!c.editor());
        // The page shows the new logo too.
        QTRY_COMPARE(c.details()->logo()->image()->bytes(),
                     dev::DemoObjectPhotos::solidPng(64, 64, 0xDC2222));
    }

    void refusalsAreReported()
    {
        CompanyConsole c(kDispatcher);
        QTRY_VERIFY(c.details());
        // The two codes differ and so do the toasts, which lets each refusal be told apart below.
        c.profiles().refuseEdits(400);
        c.profiles().refuseUploads(403);
        QTemporaryDir dir;
        const QString path = dir.filePath("logo.jpg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("jpeg");
        file.close();
        c.desktop.files->answers.append(QUrl::fromLocalFile(path));
        // Counted before the editor opens; any reload from here on would raise the number.
        const qsizetype loads = c.service.requestsTo("company/public-profile").size();
        c.details()->editButton()->press();
        QTRY_VERIFY(c.editor());
        c.editor()->uploadCompanyLogo();
        QTRY_COMPARE(c.toasts(), QStringList{"Could not upload the logo."});
        QCOMPARE(c.editor()->logoRevision(), 0);
        c.editor()->saveButton()->press();
        // Looked for among the toasts and not compared with the whole list, as the upload's toast
        // may still be up.
        QTRY_VERIFY(c.toasts().contains("Could not update the data."));
        // Neither refusal reloads the company.
        QCOMPARE(c.service.requestsTo("company/public-profile").size(), loads);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here;
// without it the meta-object would be missing at link time.
ZT_TEST_MAIN(CompanyProfileRoadTest)
#include "CompanyProfileRoadTest.moc"
