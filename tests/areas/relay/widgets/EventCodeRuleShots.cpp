#include "areas/relay/widgets/CidCodeEditDialog.h"
#include "areas/relay/widgets/EventCodeRuleList.h"
#include "areas/relay/widgets/EventCodeRulesDialog.h"
#include "areas/relay/widgets/EventCodeRulesPanel.h"
#include "areas/relay/widgets/RestoreChoice.h"
#include "areas/relay/widgets/RulesPanelEngine.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QDir>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

Q_DECLARE_METATYPE(AppLocale)

namespace event_code_rule_shots {

// Codes of a demo catalogue: some the suggester reads a rule from, one it has nothing for,
// labels for built-in codes, and a long label.
QList<CidCatalogEntry> shotCatalogue()
{
    return {{"ALARM_INTRUSION", "Тревога проникновения", "CRITICAL"},
            {"ALARM_FIRE", "Пожарная тревога", "CRITICAL"},
            {"GLASS_BREAK", "Разбитие стекла", "CRITICAL"},
            {"SMOKE_DETECTED", "Обнаружен дым", "CRITICAL"},
            {"HUB_LINK_OK", "Связь с хабом восстановлена", "WARNING"},
            {"GATE_FORCED_DOOR", "Ворота открыты силой — датчик на въезде со стороны склада",
             "WARNING"},
            {"SIREN_SILENCED", "Сирена отключена", "INFO"}};
}

// The console's own look, as its theme sets it on the window: the dark ground, white text and
// Roboto at 14 px.
void lookLikeTheConsole(QWidget& window)
{
    QPalette look;
    look.setColor(QPalette::Window, colourAt(palette::pageBackground));
    look.setColor(QPalette::WindowText, Qt::white);
    look.setColor(QPalette::Base, colourAt(palette::cardSurface));
    look.setColor(QPalette::Text, Qt::white);
    look.setColor(QPalette::PlaceholderText, colourAt(palette::mutedText));
    window.setPalette(look);
    window.setAutoFillBackground(true);
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(14);
    window.setFont(font);
}

QString shotsFolder()
{
    return qEnvironmentVariable("SHOTS");
}

} // namespace event_code_rule_shots

using namespace event_code_rule_shots;

// Writes the screenshots of the event code rules screens into the folder SHOTS names, in each
// language, at 1280 × 800 and in the smallest window of a 1366 × 768 display:
//   SHOTS=docs/screenshots build/tests/areas/relay/tests_areas_relay_widgets EventCodeRuleShots
class EventCodeRuleShots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (shotsFolder().isEmpty())
            QSKIP("SHOTS names no folder");
    }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    void shots_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("suffix");
        for (const auto& [locale, code] :
             {std::pair{AppLocale::ru, "ru"}, std::pair{AppLocale::kk, "kk"},
              std::pair{AppLocale::en, "en"}}) {
            QTest::newRow(code) << locale << QSize(1280, 800) << QString::fromLatin1(code);
            QTest::addRow("smallest-%s", code)
                << locale << QSize(956, 538) << QStringLiteral("smallest-") + code;
        }
    }

    void shots()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QSize, size);
        QFETCH(QString, suffix);
        setCurrentTexts(appTextsFor(locale));
        RulesPanelEngine engine(
            shotCatalogue(), {{"ALARM_INTRUSION", 12}, {"GLASS_BREAK", 3}, {"TAMPER_OPENED", 2}});
        QVERIFY(await(engine.relay->setCodeRule("r", "ALARM_FIRE", CidCodeRule{111, false, true})));
        QVERIFY(await(engine.relay->setCodeRule("r", "ARMED", CidCodeRule{401, true, false})));
        QVERIFY(await(engine.relay->setFallbackRule("r", CidCodeRule{132, false, true})));
        lookLikeTheConsole(engine.window);
        engine.window.resize(size);

        EventCodeRulesDialog* rules = EventCodeRulesPanel::open(&engine.window, *engine.scope, "r");
        // The device codes first, with their note.
        if (!suffix.startsWith(QStringLiteral("smallest")))
            QTest::qWait(60);
        QVERIFY(saveShot(engine.window, QStringLiteral("relay-code-rules-device-") + suffix));
        rules->panel()->setTab(CodeListTab::category);
        // Down to the codes the converter picked a rule for.
        EventCodeRuleList* list = rules->panel()->list();
        list->scrollToIndex(int(list->codes().indexOf("DISARM_DELAY_STARTED")));
        list->scrollToIndex(int(list->codes().indexOf("GATE_FORCED_DOOR")) + list->wholeRows() - 2);
        QTest::qWait(60);
        QVERIFY(saveShot(engine.window, QStringLiteral("relay-code-rules-") + suffix));

        // A listed code given a code the receiver lacks: the hint warns in amber.
        CidCodeEditDialog* edit = rules->panel()->openCodeRuleDialog(
            QStringLiteral("ALARM_DURESS"), CidCodeRule{121, false, true}, false);
        QTest::mouseClick(edit->restoreChoice()->restorePart(), Qt::LeftButton);
        QTest::qWait(60);
        QVERIFY(saveShot(engine.window, QStringLiteral("relay-code-edit-") + suffix));
        edit->cancelButton()->press();

        // A custom code being typed.
        CidCodeEditDialog* custom =
            rules->panel()->openCodeRuleDialog(std::nullopt, std::nullopt, true);
        custom->eventCodeField()->setText(QStringLiteral("door_opened"));
        custom->cidField()->setText(QStringLiteral("134"));
        QTest::qWait(60);
        QVERIFY(saveShot(engine.window, QStringLiteral("relay-code-custom-") + suffix));
    }
};

ZT_WIDGET_TEST_MAIN(EventCodeRuleShots)
#include "EventCodeRuleShots.moc"
