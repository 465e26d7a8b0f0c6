// The zone and group editor in Russian, Kazakh and English, at 1280×800 and in the smallest
// window the console allows: zones of several types, a new zone, a group, and a zone read-only
// under a notice with its bypass panel. Each shot is checked to fit. With SHOTS naming a folder,
// each is also written there as zone-editor-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/devices/tests_areas_devices_widgets
//       ZoneGroupEditorShotsTest
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "areas/devices/widgets/config/ZoneGroupEditor.h"
#include "kit/components/OverlayDialog.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtWidgets/QScrollArea>

using namespace zt;
using namespace zt::testing;

namespace zone_editor_shots {

struct EditorShot
{
    const char* name;
    DeviceConfigMode mode;
    QByteArray record;
    bool isNew;
    bool notice;
};

const EditorShot kShots[] = {
    {"instant", DeviceConfigMode::zones,
     R"({"zoneNum":1,"name":"Входная дверь","algorithmId":1,"partitionNum":1,)"
     R"("bypassAllowed":true})",
     false, false},
    {"entry-delay", DeviceConfigMode::zones,
     R"({"zoneNum":2,"name":"Hall","algorithmId":2,"partitionNum":3,"entryDelayS":30,)"
     R"("exitDelayS":45})",
     false, false},
    {"fire-c", DeviceConfigMode::zones,
     R"({"zoneNum":5,"name":"Кухня","algorithmId":9,"partitionNum":2,"entryDelayS":20})", false,
     false},
    {"key-zone-new", DeviceConfigMode::zones, R"({"zoneNum":8,"name":"","enabled":false})", true,
     false},
    {"key-zone", DeviceConfigMode::zones,
     R"({"zoneNum":10,"name":"Ключ","algorithmId":10,"partitionNum":1})", false, false},
    {"group", DeviceConfigMode::partitions,
     R"({"partitionNum":1,"name":"Торговый зал","entryDelayS":30,"exitDelayS":60,)"
     R"("fireAutoRestore":true})",
     false, false},
    {"read-only", DeviceConfigMode::zones,
     R"({"zoneNum":3,"name":"Окно склада","algorithmId":3,"partitionNum":2,"entryDelayS":15})",
     false, true},
};

} // namespace zone_editor_shots

using namespace zone_editor_shots;

class ZoneGroupEditorShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_scope = m_service.start(); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    void theShots_data()
    {
        addShotRowsIndexed(0, int(std::size(kShots)), [](int shot) { return kShots[shot].name; });
    }
    void theShots()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        const EditorShot& what = kShots[shot];
        QWidget window;
        paintAsPage(window);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ZoneGroupEditorInputs inputs;
        inputs.deviceId = QStringLiteral("n-20");
        inputs.mode = what.mode;
        inputs.record = jsonObject(what.record);
        inputs.partitionNames = {{1, "Торговый зал"}, {2, ""}, {4, "Склад"}};
        inputs.isNew = what.isNew;
        if (what.notice)
            inputs.notice = DeviceConfigTexts::armedNotice();
        showZoneGroupEditor(&window, *m_scope, inputs);
        QTest::qWait(30);
        auto* editor = window.findChild<OverlayDialog*>("zoneGroupEditor");
        QVERIFY(editor);
        QVERIFY2(fitsIn(*editor->card(), window), what.name);
        // Under a notice the shot is of the bypass panel, which the form may push down.
        if (what.notice) {
            auto* panel = editor->findChild<QWidget*>("zoneBypassPanel");
            QVERIFY(panel && panel->isEnabled());
            editor->findChild<QScrollArea*>()->ensureWidgetVisible(panel);
            QTest::qWait(10);
        }
        QVERIFY(saveShot(window, QStringLiteral("zone-editor-%1-%2-%3")
                                     .arg(QString::fromLatin1(what.name), variant, lang)));
        editor->close();
    }

private:
    ServiceDouble m_service;
    std::unique_ptr<ProviderScope> m_scope;
};

ZT_WIDGET_TEST_MAIN(ZoneGroupEditorShotsTest)
#include "ZoneGroupEditorShotsTest.moc"
