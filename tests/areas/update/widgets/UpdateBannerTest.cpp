/*
 * Checks the update banner and its two dialogs as widgets, with the release host replaced by the
 * rig's fake. A test shows the banner in a window, gives the rig a release to find and drives the
 * download through the fake, then reads the text and buttons that the banner settles on. The
 * dialogs are opened directly, without the banner. Banner changes are mostly awaited with the
 * retrying checks, as they may need the event loop. Texts are global, so the tests that compare
 * English wording choose it themselves and cleanup sets Russian again.
 */
#include "areas/update/widgets/UpdateBanner.h"
#include "app/LocaleNotifier.h"
#include "areas/update/texts/UpdateTexts.h"
#include "areas/update/widgets/UpdateConfirmDialog.h"
#include "areas/update/widgets/UpdateDownloadDialog.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/FakeUpdate.h"
#include "support/TestMain.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace updatebanner {

// A window with the banner on top of a page, as the shell and the sign-in pages have it.
struct BannerWindow
{
    // Declared before the window so that it is destroyed after it: the banner is the window's
    // child and is built on this rig's scope.
    UpdateRig rig;
    QWidget window;
    UpdateBanner* banner;
    QWidget* page;

    BannerWindow()
    {
        // Without margins and spacing the page begins at exactly 0 when the banner is hidden, so
        // any room the banner still took would show in the page's position.
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        banner = new UpdateBanner(rig.scope, &window);
        column->addWidget(banner);
        page = new QWidget(&window);
        column->addWidget(page, 1);
        window.resize(1366, 768);
        // A child counts as visible only while its window is shown, so the visibility checks
        // depend on this.
        window.show();
    }
};

} // namespace updatebanner

using namespace updatebanner;

class UpdateBannerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test, failed ones included, so English texts do not leak into the tests that
    // expect Russian.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void withoutAReleaseTheBannerTakesNoRoom()
    {
        BannerWindow shown;
        // The banner's own start checked at once and found nothing.
        QCOMPARE(shown.rig.releases.checks, 1);
        QVERIFY(!shown.banner->isVisible());
        QTRY_COMPARE(shown.page->geometry().top(), 0);
    }

    void eachStageWithItsTextAndButtons_data()
    {
        // The stage is a word that tells the test how far to drive the download. It is not read
        // back from the banner.
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        const QStringList offered{"Update", "Download manually", "Later"};
        QTest::newRow("offered with notes")
            << "idle"
            << "Faster map"
            << "New version 1.5.0 is available — Faster map" << offered;
        QTest::newRow("offered without notes") << "idle"
                                               << ""
                                               << "New version 1.5.0 is available" << offered;
        QTest::newRow("downloading") << "downloading"
                                     << ""
                                     << "Downloading version 1.5.0…" << QStringList{};
        QTest::newRow("failed") << "error"
                                << ""
                                << "Update failed. Try again or download the installer manually."
                                << QStringList{"Retry", "Download manually", "Later"};
        // The text is the same as for an offer without notes, so the first button alone tells the
        // two apart: "Install" in place of "Update".
        QTest::newRow("ready") << "ready"
                               << ""
                               << "New version 1.5.0 is available"
                               << QStringList{"Install", "Download manually", "Later"};
    }
    void eachStageWithItsTextAndButtons()
    {
        QFETCH(QString, stage);
        QFETCH(QString, notes);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        setCurrentTexts(AppTextsEn);
        BannerWindow shown;
        ReleaseInfo release = testRelease("1.5.0");
        // Set before the check, as the banner shows the release that the check found.
        release.release_notes = notes;
        shown.rig.check(release);
        ScriptedDialogs dialogs;
        // The scripted operator declines, which leaves the finished package waiting at the ready
        // stage with its "Install" button.
        dialogs.answer = InstallAnswer::cancel;
        // The "idle" rows stop after the check. For the others the download is started and then
        // left running, failed or finished, and it has to be under way before the fake can end it.
        if (stage != "idle")
            shown.rig.notifier().downloadAndInstallUpdate(dialogs.dialogs());
        if (stage == "error")
            shown.rig.releases.failDownload(UpdateFailureKind::transfer);
        if (stage == "ready")
            shown.rig.releases.finishDownload("/tmp/zt-update-test/x.deb");
        QTRY_VERIFY(shown.banner->isVisible());
        QTRY_COMPARE(shown.banner->statusText(), text);
        QCOMPARE(shown.banner->buttonLabels(), buttons);
        // Every button is reached from the keyboard and fits the window.
        for (Surface* button : shown.banner->buttons()) {
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
            // The button's corner is converted to window coordinates first, because its own
            // position is relative to its parent.
            QVERIFY(shown.window.rect().contains(
                QRect(button->mapTo(&shown.window, QPoint()), button->size())));
        }
    }

    void laterHidesTheBannerAtOnce()
    {
        BannerWindow shown;
        shown.rig.check(testRelease("1.5.0"));
        QTRY_VERIFY(shown.banner->isVisible());
        // "Later" is the last button of an offer, as the expected labels above have it.
        shown.banner->buttons().last()->press();
        QTRY_VERIFY(!shown.banner->isVisible());
    }

    void theOfferFollowsTheLanguageChosen()
    {
        BannerWindow shown;
        shown.rig.check(testRelease("1.5.0"));
        QTRY_COMPARE(shown.banner->statusText(), QString("Доступна новая версия 1.5.0"));
        // The release is not checked for again: the text already on show has to change with the
        // language alone.
        shown.rig.scope.notifier(localeProvider).setLocale(AppLocale::kk);
        QTRY_COMPARE(shown.banner->statusText(), QString("1.5.0 жаңа нұсқасы қолжетімді"));
        QCOMPARE(shown.banner->buttonLabels().first(), QString("Жаңарту"));
    }

    // Notes from the release host are shown as written, never as markup.
    void notesAreShownAsWritten()
    {
        BannerWindow shown;
        ReleaseInfo release = testRelease("1.5.0");
        release.release_notes = "<b>bold</b> & <img src=x>";
        shown.rig.check(release);
        // Only the end is compared, since the words of the offer stand before the notes.
        QTRY_VERIFY(shown.banner->statusText().endsWith("<b>bold</b> & <img src=x>"));
    }

    // Only the end of the download closes its dialog: not Escape, not a click beside it.
    void theDownloadDialogFollowsTheDownloadAndStaysUp()
    {
        UpdateRig rig;
        QWidget window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        setCurrentTexts(AppTextsEn);
        int cancelled = 0;
        UpdateDownloadDialog* dialog =
            UpdateDownloadDialog::open(&window, rig.scope, "1.5.0", [&cancelled] { ++cancelled; });
        QVERIFY(dialog);
        QCOMPARE(dialog->titleText(), QString("Downloading version 1.5.0"));
        QCOMPARE(dialog->progressText(), QString("Preparing…"));
        // No fraction is known until the first report, which the dialog shows as "Preparing…" and
        // not as 0%.
        QVERIFY(!dialog->shownFraction());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(dialog->isVisible());
        // The label is rounded to a whole percent while the fraction stays exact: 0.404 shows as
        // "40%" and is read back as 0.404.
        rig.scope.notifier(updateProgressProvider).onDownloadProgress(0.404);
        QCOMPARE(dialog->progressText(), QString("40%"));
        QCOMPARE(dialog->shownFraction(), std::optional<double>(0.404));
        dialog->cancelButton()->press();
        // A count of 1 also proves that neither Escape nor the click above had called the cancel
        // function.
        QCOMPARE(cancelled, 1);
    }

    void theConfirmationAsksAndAnswers_data()
    {
        QTest::addColumn<AdminPrompt>("prompt");
        QTest::addColumn<bool>("canSelfUpdate");
        QTest::addColumn<QString>("action");
        QTest::addColumn<InstallAnswer>("answer");
        QTest::addColumn<QString>("confirmLabel");
        QTest::newRow("escape") << AdminPrompt::desktop << true << "escape" << InstallAnswer::cancel
                                << "Install and restart";
        // Enter answers with cancel because the focus starts on the cancel button, so a key
        // pressed in haste installs nothing.
        QTest::newRow("enter at first") << AdminPrompt::desktop << true << "enter"
                                        << InstallAnswer::cancel << "Install and restart";
        QTest::newRow("confirm") << AdminPrompt::windows << true << "confirm"
                                 << InstallAnswer::install << "Install and restart";
        // When the console cannot install the update itself, the same button gets another label
        // and answers with a manual download.
        QTest::newRow("cannot install itself")
            << AdminPrompt::desktop << false << "confirm" << InstallAnswer::downloadManually
            << "Download manually";
    }
    void theConfirmationAsksAndAnswers()
    {
        QFETCH(AdminPrompt, prompt);
        QFETCH(bool, canSelfUpdate);
        QFETCH(QString, action);
        QFETCH(InstallAnswer, answer);
        QFETCH(QString, confirmLabel);
        setCurrentTexts(AppTextsEn);
        QWidget window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The future comes back at once while the dialog stays open, so the test can act as the
        // operator before it waits for the answer.
        QFuture<InstallAnswer> asked =
            UpdateConfirmDialog::ask(&window, "1.5.0", prompt, canSelfUpdate);
        // Found by object name as a plain widget and then cast, so the name has to belong to this
        // dialog type. A dialog not found stays null through the cast and is caught by the next
        // check.
        auto* dialog =
            static_cast<UpdateConfirmDialog*>(window.findChild<QWidget*>("updateConfirmDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->titleText(), QString("Install the update?"));
        QCOMPARE(dialog->confirmButton()->findChild<QLabel*>()->text(), confirmLabel);
        // The sentence after the common text depends on who asks for administrator rights, so its
        // first word is chosen by the prompt. With a manual download the body is not compared.
        if (canSelfUpdate)
            QVERIFY(dialog->bodyText().startsWith(
                "The console will close, install version 1.5.0 "
                "and restart. " +
                QString(prompt == AdminPrompt::windows ? "Windows" : "The system")));
        // The focus may arrive only with later events, and it needs the active window awaited
        // above.
        QTRY_VERIFY(dialog->cancelButton()->hasFocus());
        if (action == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (action == "enter")
            QTest::keyClick(dialog->cancelButton(), Qt::Key_Return);
        else
            dialog->confirmButton()->press();
        QVERIFY(await(asked));
        QCOMPARE(asked.result(), answer);
    }
};

ZT_WIDGET_TEST_MAIN(UpdateBannerTest)
#include "UpdateBannerTest.moc"
