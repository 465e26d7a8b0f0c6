// The object settings dialog of an armed device object with its hints, its deletion section with
// the bin, and the delete dialog with both switches as they open and both turned over, in
// Russian, Kazakh and English, at 1280×800 and in the smallest window the console allows. Each
// shot is checked to fit: the dialog's card lies inside the window. With SHOTS naming a folder,
// each is also written there as object-settings-<scene>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       ObjectSettingsShotsTest
#include "areas/objects/trash/TrashNotifier.h"
#include "areas/objects/widgets/settings/DeleteObjectDialog.h"
#include "areas/objects/widgets/settings/DeleteObjectPanel.h"
#include "areas/objects/widgets/settings/ObjectSettingsDialog.h"
#include "areas/objects/widgets/settings/ObjectSettingsNavItem.h"
#include "areas/objects/widgets/settings/ShowObjectSettingsDialog.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include "SettingsTesting.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

class ObjectSettingsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSettings_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("scene");
        for (const auto& [code, locale] :
             {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
            for (const ShotSize& shot : {shotAt1280, shotAtSmallest}) {
                for (const char* scene : {"armed", "bin", "delete", "delete-switched"}) {
                    QTest::addRow("%s %s %s", code, shot.name, scene)
                        << int(locale) << QString::fromLatin1(code)
                        << QString::fromLatin1(shot.name) << shot.size
                        << QString::fromLatin1(scene);
                }
            }
        }
    }
    void theSettings()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        QFETCH(QString, scene);
        SettingsSession open;
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        paintAsPage(open.window);
        open.window.resize(size);
        QTest::qWait(20);
        const bool armed = scene == u"armed";
        MonitoredObject object = settingsPharmacy(armed ? "ARMED" : "DISARMED");
        showObjectSettingsDialog(&open.window, *open.session.scope, object);
        auto* dialog = shownOver<ObjectSettingsDialog>(open.window);
        QVERIFY(dialog);
        QVERIFY(awaitUntil([&] { return dialog->deviceRecord().has_value(); }));
        QWidget* shown = dialog->card();
        if (!armed) {
            dialog->choose(ObjectSettingsSection::deleteObject);
            QVERIFY(awaitUntil([&] {
                return !open.session.service.requestsTo("noda/objects/trash").isEmpty() &&
                       !open.session.scope->read(trashProvider).loading;
            }));
            auto* section = dynamic_cast<DeleteObjectPanel*>(dialog->panel());
            QVERIFY(section);
            QCOMPARE(section->binRows().size(), 6);
            // Every "Restore" shows whole, in the narrowest pane too.
            QTest::qWait(20);
            for (Surface* restore : section->restoreButtons()) {
                QVERIFY(restore->mapTo(section, QPoint(restore->width(), 0)).x() <=
                        section->width());
            }
            if (scene != u"bin") {
                section->tile()->press();
                auto* asked = shownOver<DeleteObjectDialog>(open.window);
                QVERIFY(asked);
                if (scene == u"delete-switched") {
                    asked->wipeSwitch()->toggle();
                    asked->immediateSwitch()->toggle();
                    asked->reasonField()->setText("Договор расторгнут");
                    asked->confirmationField()->setText("2002");
                    // Down to the red consequence and the enabled button.
                    auto* content = asked->card()->findChild<QScrollArea*>();
                    QVERIFY(content);
                    QTest::qWait(20);
                    content->verticalScrollBar()->setValue(content->verticalScrollBar()->maximum());
                }
                shown = asked->card();
            }
        }
        if (armed) {
            // Down to the danger zone, where the hints are.
            auto* menu = dialog->findChild<QScrollArea*>("settingsMenuScroll");
            QVERIFY(menu);
            QTest::qWait(20);
            menu->verticalScrollBar()->setValue(menu->verticalScrollBar()->maximum());
        }
        QTest::qWait(80);
        QVERIFY(fitsIn(*shown, open.window));
        QCOMPARE(open.window.size(), size);
        QVERIFY(saveShot(open.window, "object-settings-" + scene + "-" + variant + "-" + lang));
    }
};

ZT_WIDGET_TEST_MAIN(ObjectSettingsShotsTest)
#include "ObjectSettingsShotsTest.moc"
