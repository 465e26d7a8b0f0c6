/*
 * Lays out the object card's controls in three columns of one window, checks that they fit and
 * saves a picture for each pair of language and scale. The controls are built directly from fixed
 * values, a fake time source and scripted pickers, so no service or signed-in account is involved.
 * The language is set before anything is built, the window is shown and laid out next, and then
 * come the fit check and the shot.
 */
#include "areas/objects/texts/ObjectFactTexts.h"
#include "areas/objects/widgets/card/ActionTileButton.h"
#include "areas/objects/widgets/card/CommandTileButton.h"
#include "areas/objects/widgets/card/EditObjectField.h"
#include "areas/objects/widgets/card/LockDialogButton.h"
#include "areas/objects/widgets/card/ObjectInfoTile.h"
#include "areas/objects/widgets/card/ObjectSettingsButton.h"
#include "areas/objects/widgets/card/ObjectStatusBadge.h"
#include "areas/objects/widgets/card/SectionPanel.h"
#include "areas/objects/widgets/card/SecurityStatusPanel.h"
#include "areas/objects/widgets/card/TimePickButton.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/SecurityStatusLook.h"
#include "kit/components/DangerActionTile.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/SectionCaption.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/ObjectTexts.h"
#include "support/FakeTime.h"
#include "support/Screenshots.h"
#include "support/ScriptedPickers.h"
#include "support/TestMain.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>

using namespace zt;
using namespace zt::testing;

namespace cardshots {

// Fills just the fields the status panel is tried with; the rest keep their defaults. An empty
// string stands for a value the object lacks.
MonitoredObject shotObject(const QString& name, const QString& address)
{
    MonitoredObject object;
    object.name = name;
    object.address = address;
    return object;
}

} // namespace cardshots

using namespace cardshots;

// The card's controls side by side, each with typical and with empty values, in each language
// and at the smallest, the plain and a larger UI scale.
class CardControlsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Restores Russian even when a fit check ends the test early.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Three languages by three scales give nine rows. `%g` drops trailing zeros, so the names read
    // "kk 0.67" but "ru 1".
    void shots_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<double>("scale");
        // The first element spells out the pair type, and the bare braces after it take the same
        // type.
        for (const auto& [code, locale] :
             {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
            for (double scale : {0.67, 1.0, 1.25})
                QTest::addRow("%s %g", code, scale)
                    << int(locale) << QString::fromLatin1(code) << scale;
        }
    }
    void shots()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(double, scale);
        // Has to come before the controls are built, because their labels are read from the
        // current texts as constructor arguments.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // The time source and the pickers are declared before the window, so they are still alive
        // while it destroys the controls that received them.
        FakeTime time;
        ScriptedPickers pickers;
        QWidget window;
        paintAsPage(window);
        // The window keeps its size at the three scales. The scale is handed to the status panels
        // and the command tiles; the other controls are built without it.
        window.resize(1366, 768);
        auto* columns = new QHBoxLayout(&window);
        columns->setContentsMargins(16, 16, 16, 16);
        columns->setSpacing(16);

        auto* left = new QVBoxLayout;
        left->addWidget(new SecurityStatusPanel(
            time, shotObject(QStringLiteral("Центральный банк / Central bank"), QString()),
            SecurityStatusView::armed, scale, &window));
        // The panel with neither a name nor an address, in the unknown state.
        left->addWidget(new SecurityStatusPanel(time, shotObject(QString(), QString()),
                                                SecurityStatusView::unknown, scale, &window));
        left->addStretch(1);
        // The columns share the width 4:5:4. Margins and gaps take 64 of the 1366 pixels, leaving
        // 1302, so they get about 400, 500 and 400 where the controls' minimum widths allow it.
        columns->addLayout(left, 4);

        auto* middle = new QVBoxLayout;
        middle->setSpacing(10);
        auto* tiles = new QGridLayout;
        tiles->setSpacing(10);
        tiles->addWidget(new CommandTileButton(
                             time, QStringLiteral("command-arm"),
                             securityStatusLabel(SecurityStatusView::armed), [] {}, false, scale,
                             std::nullopt, &window),
                         0, 0);
        // Has an empty callback, unlike its neighbours, to show the tile when no action is given.
        tiles->addWidget(new CommandTileButton(time, QStringLiteral("command-disarm"),
                                               securityStatusLabel(SecurityStatusView::disarmed),
                                               {}, false, scale, std::nullopt, &window),
                         0, 1);
        tiles->addWidget(new CommandTileButton(
                             time, QStringLiteral("command-stay"),
                             securityStatusLabel(SecurityStatusView::nightMode), [] {}, true, scale,
                             std::nullopt, &window),
                         1, 0);
        // Two sentences joined into one label, the longest text among these tiles, to show how it
        // copes with the space.
        tiles->addWidget(new CommandTileButton(
                             time, QStringLiteral("command-alarm"),
                             ObjectTexts::sendAlarmQuestion() + QLatin1Char(' ') +
                                 ObjectTexts::sendAlarmWarning(),
                             [] {}, false, scale, std::nullopt, &window),
                         1, 1);
        middle->addLayout(tiles);
        auto* header = new QHBoxLayout;
        header->setSpacing(10);
        // The same badge is built with a callback and then without one.
        header->addWidget(new ObjectStatusBadge(
            time, SecurityStatusView::alarm, [] {}, &window));
        header->addWidget(new ObjectStatusBadge(time, SecurityStatusView::offline, {}, &window));
        header->addWidget(new ObjectSettingsButton(
            CommonTexts::edit(), [] {}, &window));
        // Three of the four combinations of the two flags are shown: first set, neither set,
        // second set.
        header->addWidget(new LockDialogButton(
            time, CommonTexts::edit(), true, false, [] {}, &window));
        header->addWidget(new LockDialogButton(
            time, CommonTexts::save(), false, false, [] {}, &window));
        header->addWidget(new LockDialogButton(
            time, CommonTexts::save(), false, true, [] {}, &window));
        header->addStretch(1);
        middle->addLayout(header);
        auto* times = new QHBoxLayout;
        times->addWidget(new TimePickButton(
            pickers, ObjectFactTexts::workingHours(), QStringLiteral("08:30"), true,
            [](const QString&) {}, &window));
        // Without a time the button has to manage with its label alone.
        times->addWidget(new TimePickButton(
            pickers, ObjectFactTexts::workingHours(), QString(), false, [](const QString&) {},
            &window));
        times->addStretch(1);
        middle->addLayout(times);
        middle->addWidget(new SectionCaption(CommonTexts::remove(), &window));
        // The three tiles share their texts and differ in having a callback, having none, and
        // having the flag set.
        middle->addWidget(new DangerActionTile(
            time, QStringLiteral("trash"), CommonTexts::remove(), ObjectTexts::sendAlarmWarning(),
            [] {}, false, &window));
        middle->addWidget(new DangerActionTile(time, QStringLiteral("trash"), CommonTexts::remove(),
                                               ObjectTexts::sendAlarmWarning(), {}, false,
                                               &window));
        middle->addWidget(new DangerActionTile(
            time, QStringLiteral("trash"), CommonTexts::remove(), ObjectTexts::sendAlarmWarning(),
            [] {}, true, &window));
        middle->addStretch(1);
        columns->addLayout(middle, 5);

        auto* right = new QVBoxLayout;
        right->setSpacing(8);
        right->addWidget(new ObjectInfoTile(
            {QStringLiteral("hashtag"), ObjectFactTexts::objectNumber(), QStringLiteral("1001"),
             true},
            [] {}, &window));
        // A long address, to check that the tile holds it within its column.
        right->addWidget(new ObjectInfoTile(
            {QStringLiteral("mapPoint"), ObjectFactTexts::address(),
             QStringLiteral("Алматы, проспект Абая 10, офис 204, второй этаж"), false},
            {}, &window));
        // A fact with no value.
        right->addWidget(new ObjectInfoTile(
            {QStringLiteral("phone"), ObjectFactTexts::phone(), QString(), false}, {}, &window));
        // Created without a parent and then given to the section panel. The fields join it through
        // its layout, which makes them its children.
        auto* fields = new QWidget;
        auto* fieldColumn = new QVBoxLayout(fields);
        fieldColumn->setContentsMargins(0, 0, 0, 0);
        fieldColumn->addWidget(
            new EditObjectField(ObjectFactTexts::name(), QStringLiteral("Central bank")));
        fieldColumn->addWidget(new EditObjectField(ObjectFactTexts::address(), QString()));
        right->addWidget(new SectionPanel(fields, &window));
        right->addWidget(new ActionTileButton(
            CommonTexts::save(), colourAt(accentColour()), [] {}, &window));
        // Differs from the tile above in its colour and in having no callback.
        right->addWidget(
            new ActionTileButton(CommonTexts::remove(), colourAt(palette::accentRed), {}, &window));
        right->addStretch(1);
        columns->addLayout(right, 4);

        // Must precede the check: child widgets of a hidden window are not visible, so the loop
        // would skip them and pass without checking anything.
        window.show();
        QCoreApplication::processEvents();
        for (QWidget* child : window.findChildren<QWidget*>()) {
            // The search is recursive, so the parent test limits the check to the window's direct
            // children. Parts nested inside a control are left out.
            if (child->isVisible() && child->parentWidget() == &window)
                QVERIFY2(fitsIn(*child, window), qPrintable(child->objectName()));
        }
        // The scale is written in its shortest form, giving "card-controls-kk-0.67" and
        // "card-controls-ru-1". The nine rows therefore write to different names.
        QVERIFY(saveShot(window,
                         QStringLiteral("card-controls-%1-%2").arg(lang, QString::number(scale))));
    }
};

ZT_WIDGET_TEST_MAIN(CardControlsShotsTest)
#include "CardControlsShotsTest.moc"
