// The outputs section of the object settings and its dialogs, in Russian, Kazakh and English, at
// 1280×800 and in the smallest window the console allows: the list, its empty, failed, armed
// and refreshing forms, the editor of an ordinary output with a zone source, of the START
// output in mode 6 and of the lamp, and the OPV dialog with its timer and after a failed load.
// Each shot is checked to fit. With SHOTS naming a folder, each is also written there as
// outputs-<scene>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       OutputsSettingsShotsTest
#include "areas/devices/settings/OutputsNotifier.h"
#include "areas/devices/widgets/settings/CutoffTimerCard.h"
#include "areas/devices/widgets/settings/OpvRestoreDialog.h"
#include "areas/devices/widgets/settings/OutputEditor.h"
#include "areas/devices/widgets/settings/OutputTile.h"
#include "areas/devices/widgets/settings/OutputsPanel.h"
#include "areas/devices/widgets/settings/RefreshFromDeviceButton.h"
#include "areas/objects/widgets/settings/ObjectSettingsDialog.h"
#include "areas/objects/widgets/settings/ShowObjectSettingsDialog.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include "SettingsTesting.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

class OutputsSettingsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The names become the "what" column. The rows added here must also supply the locale, lang,
    // variant and size columns that theOutputs fetches, since QFETCH fails on a column that is
    // missing.
    void theOutputs_data()
    {
        addShotRowsNamed({"list", "empty", "failed", "armed", "refreshing", "editor-zone",
                          "editor-start", "editor-lamp", "opv", "opv-failed"});
    }
    // Walks one scene from opening the dialog to saving the picture: prepare the replies, open the
    // settings, choose the outputs section, wait for the expected body, press a tile if the scene
    // needs one, then measure and save.
    void theOutputs()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        SettingsSession open;
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        paintAsPage(open.window);
        open.window.resize(size);
        QTest::qWait(20);
        dev::DevServer& server = open.session.service.server();
        // The replies for n-20, the id settingsPharmacy gives its object, are queued before the
        // dialog opens, so that they are already waiting when the section asks for its data.
        if (what == u"empty")
            server.enqueue("GET", "/api/v1/noda/n-20/outputs", CannedReply::envelope(QJsonArray{}));
        if (what == u"failed")
            server.enqueue("GET", "/api/v1/noda/n-20/outputs",
                           CannedReply::json(500, QJsonObject{}));
        if (what == u"opv-failed")
            server.enqueue("GET", "/api/v1/noda/n-20/opv-restore",
                           CannedReply::json(500, QJsonObject{}));
        showObjectSettingsDialog(&open.window, *open.session.scope,
                                 settingsPharmacy(what == u"armed" ? "ARMED" : "DISARMED"));
        auto* dialog = shownOver<ObjectSettingsDialog>(open.window);
        QVERIFY(dialog);
        QVERIFY(awaitUntil([&] { return dialog->deviceRecord().has_value(); }));
        dialog->choose(ObjectSettingsSection::outputs);
        auto* panel = dynamic_cast<OutputsPanel*>(dialog->panel());
        QVERIFY(panel);
        // Only "empty" and "failed" have a body of their own. All the other scenes, "armed" and
        // "opv-failed" among them, must first reach the ordinary list.
        const SettingsBody expected = what == u"empty"    ? SettingsBody::empty
                                      : what == u"failed" ? SettingsBody::retry
                                                          : SettingsBody::content;
        QVERIFY(awaitUntil([&] { return panel->shownBody() == expected; }));
        // The zone names are awaited apart from the body and in all the scenes, so they must
        // arrive even when the outputs reply is an empty list or a 500.
        QVERIFY(awaitUntil([&] {
            return !open.session.scope->read(outputsSettingsProvider("n-20")).zoneNames.isEmpty();
        }));
        QWidget* shown = dialog->card();
        // The dim layer is checked straight after the press, with no wait between, so the panel
        // has to show it within the press itself.
        if (what == u"refreshing") {
            panel->refreshButton()->press();
            QVERIFY(panel->dimLayer()->isVisible());
        }
        // Positions in tiles(), counted from 0, which rest on the order of the demo outputs. Both
        // "opv" and "opv-failed" press tile 6, so at least seven tiles are needed; -1 leaves the
        // list as it is.
        const int tile = what == u"editor-zone"    ? 1
                         : what == u"editor-start" ? 5
                         : what == u"editor-lamp"  ? 3
                         : what.startsWith(u"opv") ? 6
                                                   : -1;
        if (tile >= 0) {
            panel->tiles().at(tile)->press();
            if (what.startsWith(u"opv")) {
                auto* opv = shownOver<OpvRestoreDialog>(open.window);
                QVERIFY(opv);
                // The dialog opens before its data arrives. The timer card marks a finished load,
                // and a visible fixed body marks the failed one.
                if (what == u"opv")
                    QVERIFY(awaitUntil([&] { return opv->cutoffCard() != nullptr; }));
                else
                    QVERIFY(awaitUntil(
                        [&] { return opv->fixedBody() && !opv->fixedBody()->isHidden(); }));
                shown = opv->card();
            } else {
                auto* editor = shownOver<OutputEditor>(open.window);
                QVERIFY(editor);
                shown = editor->card();
            }
        }
        QTest::qWait(80);
        QVERIFY(fitsIn(*shown, open.window));
        // An editor or the OPV dialog is held to the width limit of the output dialogs, the
        // settings card only to the width of the window.
        QVERIFY(shown->width() <= (tile >= 0 ? OutputDialogFrame::kMaxWidth : size.width()));
        // A window that had grown to hold its content would let the fit check pass, so its size
        // must still be the one asked for.
        QCOMPARE(open.window.size(), size);
        QVERIFY(saveShot(open.window, "outputs-" + what + "-" + variant + "-" + lang));
    }
};

ZT_WIDGET_TEST_MAIN(OutputsSettingsShotsTest)
#include "OutputsSettingsShotsTest.moc"
