/*
 * Checks the editor of a company's profile: how loaded details fill its fields, what it answers on
 * saving or leaving, and how a logo is replaced. The editor hands its result back through a future
 * and sends no edit itself, so most cases change fields, close it and read the answer. A logo
 * upload is the exception: it goes to the service at once, reloads the profile, and stays even if
 * the editor is then cancelled. The fixture replaces the file dialog and the opener of web
 * addresses with fakes, so files are chosen in advance and opened addresses are recorded.
 */
#include "areas/company/widgets/profile/CompanyProfileEditor.h"
#include "api/session/AuthNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/widgets/profile/CompanyLogoBox.h"
#include "areas/company/widgets/profile/ProfileDropdown.h"
#include "areas/company/widgets/profile/ProfileLogoPicker.h"
#include "areas/company/widgets/profile/ProfileRepeatableField.h"
#include "devserver/DemoCompanyProfiles.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "kit/widgets/ApiImage.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeFileOpenDialog.h"
#include "support/FakeUrlOpener.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrlQuery>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

using namespace zt;
using namespace zt::testing;

namespace profileeditor {

using ProfileAnswer = std::optional<CompanyProfileFields>;

// The owner of a demo company, its profile loaded, with the editor opened over a window.
struct ProfileEditorWindow
{
    // Signs in as the owner and waits for the company's details, which open() needs. The editor is
    // not opened yet, so a case can first tell the double to refuse or to keep an address.
    explicit ProfileEditorWindow(const QString& companyId = QStringLiteral("c-100"))
        : console({.login = kDispatcher,
                   .overrides = {urlOpenerProvider.overrideWithValue(urls),
                                 fileOpenDialogProvider.overrideWithValue(files)}})
    {
        // The switch precedes the first use of the company notifier, so the load awaited below is
        // that of the chosen company.
        if (companyId != QLatin1String("c-100"))
            QVERIFY(await(console.scope->notifier(authProvider).switchCompany(companyId, false)));
        console.scope->notifier(companyProvider);
        awaitUntil([this] { return !company().isLoading && company().details; });
        window.resize(1280, 800);
        window.show();
        // Forgets the requests of sign-in and loading, so that "nothing was sent" can be checked
        // as an empty list.
        console.service.server().clearReceived();
    }

    const CompanyState& company() const { return console.scope->read(companyProvider); }
    dev::DemoCompanyProfiles& profiles() { return console.service.service().companyProfiles(); }

    // Opens the editor on the loaded details and keeps both its future and the widget. The future
    // ends when the editor closes, and the pointer is not cleared then, so use the editor before
    // waiting for the answer.
    CompanyProfileEditor* open()
    {
        answer = CompanyProfileEditor::open(&window, *console.scope, *company().details);
        editor = childrenOf<CompanyProfileEditor>(&window).value(0);
        return editor;
    }

    QStringList toasts() const
    {
        QStringList out;
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            out << toast->card()->text();
        return out;
    }

    // Writes a real file and queues its address as the file dialog's next answer. Call it before
    // the upload starts; with nothing queued the dialog counts as cancelled.
    QString pickFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        files->answers.append(QUrl::fromLocalFile(path));
        return path;
    }

    // This pointer and the next must stay above the console: its overrides are built from them,
    // and members are initialised in the order they are declared.
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
    std::shared_ptr<FakeFileOpenDialog> files = std::make_shared<FakeFileOpenDialog>();
    SignedIn console;
    QWidget window;
    // Removes itself and the picked files at the end of the case.
    QTemporaryDir dir;
    QFuture<ProfileAnswer> answer;
    CompanyProfileEditor* editor = nullptr;
};

// What the double was sent, the pictures it was asked for aside.
QList<dev::ReceivedRequest> sentCalls(ServiceDouble& service)
{
    QList<dev::ReceivedRequest> out;
    for (const dev::ReceivedRequest& request : service.server().received()) {
        if (!request.path.startsWith(QLatin1String("/files/")))
            out.append(request);
    }
    return out;
}

// Turns a JSON array into a list for comparison; a value that is no array gives an empty list.
QStringList strings(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& element : value.toArray())
        out.append(element.toString());
    return out;
}

} // namespace profileeditor

using namespace profileeditor;

class CompanyProfileEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theFieldsArePrefilled()
    {
        ProfileEditorWindow w;
        QVERIFY(w.open());
        QCOMPARE(w.editor->field("email")->text(), "office@zorvel.test");
        QCOMPARE(w.editor->field("fullName")->text(), "ТОО «Zorvel Security»");
        QCOMPARE(w.editor->field("director")->text(), "Жумабаев Ерлан Маратович");
        // The director is shown as one locked text, so these names can't be changed here.
        QVERIFY(!w.editor->field("director")->isEnabled());
        QCOMPARE(w.editor->field("biniin")->text(), "190240012345");
        QCOMPARE(w.editor->field("website")->text(), "zorvel.test");
        QCOMPARE(w.editor->field("country")->text(), "KZ");
        // The contact phone first, the repeat and the blank gone, "+7 " taken off, the one
        // starting with 8 and the foreign one as they are.
        QCOMPARE(w.editor->phones()->texts(),
                 (QStringList{"727 300 10 00", "727 300 10 01", "87012223344", "+49 30 1234567"}));
        QCOMPARE(w.editor->regions()->texts(), (QStringList{"Алматы", "Алматинская область"}));
        // The type came in lower case: shown selected in capitals.
        QCOMPARE(w.editor->typeDropdown()->selectedCode(), "SECURITY_COMPANY");
        // The eight known types. A type outside them is added as a ninth, as a later case shows.
        QCOMPARE(w.editor->typeDropdown()->count(), 8);
        // A bracket with a hyphen is none of the six: it comes seventh and stays selected.
        QCOMPARE(w.editor->employeeDropdown()->codes(),
                 (QStringList{"1—10", "11—30", "31—50", "51—100", "101—500", "501+", "11-30"}));
        QCOMPARE(w.editor->employeeDropdown()->selectedCode(), "11-30");
    }

    void savingWithoutAnEditAnswersEveryField()
    {
        ProfileEditorWindow w;
        w.open();
        w.editor->saveButton()->press();
        QVERIFY(await(w.answer));
        const ProfileAnswer answer = w.answer.result();
        QVERIFY(answer);
        // The order of the keys is compared too. Fields that weren't touched are part of the
        // answer, so a save carries the whole profile and not just the changes.
        QCOMPARE(answer->keys(),
                 (QStringList{"biniin", "name", "fullName", "firstName", "lastName", "surName",
                              "email", "clientEmail", "techEmail", "contactPhone", "phones",
                              "address", "website", "regNumber", "employeeCount", "country",
                              "serviceRegions", "companyType"}));
        QCOMPARE(answer->value("name").toString(), "Zorvel Security");
        // The director's name was one text in the editor but goes back in its separate parts.
        QCOMPARE(answer->value("firstName").toString(), "Ерлан");
        QCOMPARE(answer->value("regNumber").toString(), "12345-1910-TOO");
        // The first row is the contact phone and the others go into "phones". "+7 " was taken off
        // for editing and "+7" is put back without the space: "727 300 10 00" becomes "+7727 300
        // 10 00".
        QCOMPARE(answer->value("contactPhone").toString(), "+7727 300 10 00");
        // The foreign number goes back as it came, not as "+7+49…".
        QCOMPARE(strings(answer->value("phones")),
                 (QStringList{"+7727 300 10 01", "+787012223344", "+49 30 1234567"}));
        QCOMPARE(answer->value("companyType").toString(), "SECURITY_COMPANY");
        QCOMPARE(answer->value("employeeCount").toString(), "11-30");
        // The editor itself sends nothing.
        QVERIFY(sentCalls(w.console.service).isEmpty());
    }

    void choicesAndRowsGoIntoTheAnswer()
    {
        ProfileEditorWindow w;
        w.open();
        // Spaces around a text are removed in the answer.
        w.editor->field("email")->setText("  new@zorvel.test ");
        // The editor takes the website as written and asks for no scheme.
        w.editor->field("website")->setText("no-scheme");
        auto* type = w.editor->typeDropdown();
        type->setFocus();
        // Clears the selection, so the code read below can only come from the keys. End goes to
        // the last type and Home back to the first.
        type->setCurrentIndex(-1);
        QTest::keyClick(type, Qt::Key_End);
        QTest::keyClick(type, Qt::Key_Home);
        QCOMPARE(type->selectedCode(), "SECURITY_COMPANY");
        w.editor->employeeDropdown()->setFocus();
        QTest::keyClick(w.editor->employeeDropdown(), Qt::Key_Home);
        QCOMPARE(w.editor->employeeDropdown()->selectedCode(), "1—10");
        // A phone of nothing but spaces is dropped: row 1, "727 300 10 01", is gone from the
        // answer, and the rows after it move up.
        w.editor->phones()->rows().at(1)->setText("   ");
        w.editor->regions()->addRow("  Конаев ");
        w.editor->saveProfile();
        QVERIFY(await(w.answer));
        const ProfileAnswer answer = w.answer.result();
        QCOMPARE(answer->value("email").toString(), "new@zorvel.test");
        QCOMPARE(answer->value("website").toString(), "no-scheme");
        QCOMPARE(answer->value("employeeCount").toString(), "1—10");
        QCOMPARE(strings(answer->value("phones")),
                 (QStringList{"+787012223344", "+49 30 1234567"}));
        QCOMPARE(strings(answer->value("serviceRegions")),
                 (QStringList{"Алматы", "Алматинская область", "Конаев"}));
    }

    void rowsComeAndGoButOneStays()
    {
        ProfileEditorWindow w;
        w.open();
        ProfileRepeatableField* regions = w.editor->regions();
        QCOMPARE(regions->rows().size(), 2);
        regions->removeButton(0)->press();
        QTRY_COMPARE(regions->rows().size(), 1);
        QCOMPARE(regions->texts(), QStringList{"Алматинская область"});
        // Removing the last row leaves an empty one in its place, so there is still somewhere to
        // type.
        regions->removeButton(0)->press();
        QTRY_COMPARE(regions->texts(), QStringList{""});
        regions->addButton()->press();
        QTRY_COMPARE(regions->rows().size(), 2);
        // Only the last row adds.
        QCOMPARE(childrenOf<Surface>(regions).size(), 3);
    }

    void anUnknownTypeIsListedLastAndStaysSelected()
    {
        ProfileEditorWindow w(QStringLiteral("c-200"));
        w.open();
        ProfileDropdown* type = w.editor->typeDropdown();
        // Eight known types and the company's own, 8 + 1 = 9.
        QCOMPARE(type->count(), 9);
        QCOMPARE(type->codes().last(), "MONITORING_CENTER");
        // The added entry is labelled with the company's own wording, as there is no translation
        // for a code outside the list.
        QCOMPARE(type->labels().last(), "Пульт централизованного наблюдения");
        QCOMPARE(type->selectedCode(), "MONITORING_CENTER");
        // No region kept is one empty row; an empty count selects nothing but the older key's.
        QCOMPARE(w.editor->employeeDropdown()->selectedCode(), "25");
        w.editor->saveProfile();
        QVERIFY(await(w.answer));
        // Saving without a choice gives the code back unchanged, so opening and saving never turns
        // it into a known type.
        QCOMPARE(w.answer.result()->value("companyType").toString(), "MONITORING_CENTER");
    }

    void noTypeMeansNoTypeKey()
    {
        ProfileEditorWindow w;
        CompanyDetails details = *w.company().details;
        details.companyType.reset();
        details.companyTypeLabelRaw.reset();
        details.phones.clear();
        details.contactPhone.reset();
        // Opened directly and not through the fixture, whose open() would take the loaded details
        // instead of this altered copy.
        w.answer = CompanyProfileEditor::open(&w.window, *w.console.scope, details);
        auto* editor = childrenOf<CompanyProfileEditor>(&w.window).value(0);
        QCOMPARE(editor->typeDropdown()->selectedCode(), std::nullopt);
        QCOMPARE(editor->typeDropdown()->currentText(), QString());
        // No phones at all still gives one empty row.
        QCOMPARE(editor->phones()->texts(), QStringList{""});
        editor->saveProfile();
        QVERIFY(await(w.answer));
        // A missing type leaves its key out of the answer altogether. The phones differ: their
        // keys stay, with an empty string and an empty array.
        QVERIFY(!w.answer.result()->contains("companyType"));
        QCOMPARE(w.answer.result()->value("contactPhone").toString(), "");
        QCOMPARE(w.answer.result()->value("phones").toArray().size(), 0);
    }

    void everyOtherWayOutAnswersNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("a click beside the card") << "outside";
    }
    void everyOtherWayOutAnswersNothing()
    {
        QFETCH(QString, way);
        ProfileEditorWindow w;
        w.open();
        // A change is made first, so that leaving has something to throw away.
        w.editor->field("email")->setText("changed@zorvel.test");
        if (way == "cancel")
            w.editor->cancelButton()->press();
        else if (way == "escape")
            QTest::keyClick(w.editor->field("email"), Qt::Key_Escape);
        else
            QTest::mouseClick(w.editor, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(await(w.answer));
        // Two checks in one: the future does end, so a caller isn't left waiting, and what it
        // holds is empty, unlike the answer of a save.
        QVERIFY(!w.answer.result());
        QVERIFY(sentCalls(w.console.service).isEmpty());
    }

    void theSupportLinkSearchesTheWeb()
    {
        ProfileEditorWindow w;
        w.open();
        w.editor->supportLink()->press();
        QCOMPARE(w.urls->opened.size(), 1);
        const QUrl opened = w.urls->opened.first();
        QCOMPARE(opened.scheme(), "https");
        // The query is decoded in full, since the space and the Cyrillic letters are escaped in
        // the address.
        QCOMPARE(QUrlQuery(opened).queryItemValue("q", QUrl::FullyDecoded), "поддержка Zorvel");
    }

    void theLogoMenuOffersOnlyTheUpload()
    {
        ProfileEditorWindow w;
        w.open();
        ProfileLogoPicker* logo = w.editor->logo();
        QCOMPARE(logo->menuButton()->toolTip(), "Change image");
        QCOMPARE(logo->headingAction()->text(), "Change image");
        // This entry is a caption inside the menu and can't be chosen.
        QVERIFY(!logo->headingAction()->isEnabled());
        QCOMPARE(logo->uploadAction()->text(), "Upload photo");
        QVERIFY(logo->uploadAction()->isEnabled());
        QCOMPARE(logo->deleteAction()->text(), "Delete");
        QVERIFY(!logo->deleteAction()->isEnabled());
        QCOMPARE(logo->box()->width(), CompanyLogoBox::kSide);
    }

    void anUploadShowsTheNewLogo()
    {
        ProfileEditorWindow w;
        w.open();
        const QString before = w.company().details->logoUrl.value();
        // The length is given explicitly: the eight bytes of the PNG signature and four dots make
        // 12.
        w.pickFile("logo.png", QByteArray("\x89PNG\r\n\x1a\n....", 12));
        w.editor->logo()->uploadAction()->trigger();
        QCOMPARE(w.files->calls.size(), 1);
        QCOMPARE(w.files->calls.first().title, "Choose a company logo");
        QCOMPARE(w.files->calls.first().extensions, (QStringList{"png", "jpg", "jpeg"}));
        // Checked without a wait in between: the upload has to be marked as running at once, and
        // the menu is locked so that a second can't be started from it.
        QVERIFY(w.editor->isUploading());
        QVERIFY(w.editor->logo()->box()->isUploading());
        QVERIFY(!w.editor->logo()->menuButton()->isEnabled());
        QTRY_VERIFY(!w.editor->isUploading());
        // The revision counts completed uploads; it is 0 until the first one succeeds.
        QCOMPARE(w.editor->logoRevision(), 1);
        QCOMPARE(w.toasts(), QStringList{"Logo updated."});
        const QString after = w.company().details->logoUrl.value();
        QVERIFY(after != before);
        // The editor was opened with a copy of the details, so its picture has to take the new
        // address from the reloaded company.
        QCOMPARE(w.editor->logo()->box()->image()->url(), after);
        QVERIFY(w.editor->logo()->menuButton()->isEnabled());
        // Cancelling the editor keeps the new logo.
        w.editor->cancel();
        QVERIFY(await(w.answer));
        QCOMPARE(w.company().details->logoUrl.value(), after);
    }

    void theSameAddressLoadsAgainAfterAnUpload()
    {
        ProfileEditorWindow w;
        // The double now stores a new picture under the old address, so the address alone can't
        // show that anything has changed.
        w.profiles().setKeepLogoAddress(true);
        w.open();
        const QString address = w.company().details->logoUrl.value();
        ApiImage* image = w.editor->logo()->box()->image();
        const QString key = image->key();
        w.pickFile("same.png", "new bytes");
        w.editor->uploadCompanyLogo();
        QTRY_COMPARE(w.editor->logoRevision(), 1);
        QCOMPARE(w.company().details->logoUrl.value(), address);
        QVERIFY(image->key() != key);
        // The key is the address followed by "#" and the revision, here "#1" after the first
        // upload. An unchanged key would leave the old picture on show.
        QCOMPARE(image->key(), address + "#1");
    }

    void aCancelledOrRefusedUploadChangesNothing_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<std::optional<int>>("refusal");
        QTest::addColumn<QStringList>("toasts");
        // With no file queued the dialog answers nothing. That is a cancellation and not a
        // failure, so no toast is expected.
        QTest::newRow("the dialog cancelled") << false << std::optional<int>() << QStringList{};
        QTest::newRow("refused with 400")
            << true << std::optional<int>(400) << QStringList{"Could not upload the logo."};
        QTest::newRow("refused with 403")
            << true << std::optional<int>(403) << QStringList{"Could not upload the logo."};
    }
    void aCancelledOrRefusedUploadChangesNothing()
    {
        QFETCH(bool, picked);
        QFETCH(std::optional<int>, refusal);
        QFETCH(QStringList, toasts);
        ProfileEditorWindow w;
        w.profiles().refuseUploads(refusal);
        w.open();
        // A copy, because company() refers to the live state and would be compared with itself.
        const CompanyState before = w.company();
        if (picked)
            w.pickFile("logo.jpg", "jpeg");
        w.editor->uploadCompanyLogo();
        QTRY_VERIFY(!w.editor->isUploading());
        QTest::qWait(50);
        QCOMPARE(w.editor->logoRevision(), 0);
        QCOMPARE(w.toasts(), toasts);
        QCOMPARE(w.company(), before);
        // A failed or cancelled upload does not load the profile again.
        QVERIFY(w.console.service.requestsTo("company/public-profile").isEmpty());
    }

    void anUploadOutlivingTheEditorEndsSilently()
    {
        ProfileEditorWindow w;
        w.open();
        // The reply is held for 300 ms so that the editor can be closed while the upload is still
        // running.
        w.console.service.server().enqueue(
            "POST", "/api/v1/company/upload",
            dev::CannedReply::envelope(QJsonObject{{"logoUrl", "/files/x.png"}}).delayed(300));
        w.pickFile("logo.png", "png");
        w.editor->uploadCompanyLogo();
        QVERIFY(w.editor->isUploading());
        // Saving doesn't wait for the upload: the answer arrives while the service still holds its
        // reply.
        w.editor->saveProfile();
        QVERIFY(await(w.answer));
        // The upload and the reload still run to their end; nothing is said.
        QTRY_COMPARE(w.console.service.requestsTo("company/public-profile").size(), 1);
        QTest::qWait(50);
        QCOMPARE(w.toasts(), QStringList{});
    }
};

ZT_TEST_MAIN(CompanyProfileEditorTest)
#include "CompanyProfileEditorTest.moc"
