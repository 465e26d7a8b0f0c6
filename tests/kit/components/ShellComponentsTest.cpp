/*
 * Tests the small parts of the application shell: badges, menu entries, toolbar and rail buttons,
 * the company logo, the version line, tab strips and the line height of labels. Components are
 * built directly, pressed with simulated input and read back through accessors. Colours are
 * compared with a blue accent, or a red one while an AccentGuard is alive. There is no common
 * cleanup here, so tests that switch the language set Russian again themselves. The version test
 * depends on state that lasts as long as the process.
 */
#include "areas/journal/widgets/JournalFilterSwitch.h"
#include "base/Palette.h"
#include "kit/components/AccountMenuItem.h"
#include "kit/components/AppVersionLabel.h"
#include "kit/components/BannerOverlay.h"
#include "kit/components/CompanyLogo.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LineHeight.h"
#include "kit/components/MenuToggleIndicator.h"
#include "kit/components/NavigationRailItem.h"
#include "kit/components/TabCountBadge.h"
#include "kit/components/TabStrip.h"
#include "kit/components/TabStripItem.h"
#include "kit/components/ToolbarIconButton.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/ApiImage.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/ShellTexts.h"
#include "support/AccentGuard.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace {

const QColor red = QColor::fromRgba(palette::accentRed);
const QColor blue = QColor::fromRgba(palette::accentBlue);

// The section name is given as an address, not as a text, so these constants can be built at
// program start, before a language is chosen.
const SectionLink journalLink{AppArea::journal, &ShellTexts::areaJournal,
                              QStringLiteral("notifications"), QStringLiteral("/journal")};
const SectionLink objectsLink{AppArea::objects, &ShellTexts::areaObjects, QStringLiteral("object"),
                              QStringLiteral("/objects")};

// Compares the plain text of the labels, since a label with a set line height may hold markup.
// Returns the first match among the descendants of root, or null; root itself is not looked at.
QLabel* labelShowing(const QWidget& root, const QString& text)
{
    for (QLabel* label : root.findChildren<QLabel*>())
        if (labelPlainText(*label) == text)
            return label;
    return nullptr;
}

// Says which component shellTextsHaveTheirLineHeight() has to build for a data row.
enum class ShellText
{
    railLabel,
    toastMessage,
    quietBannerText,
};

} // namespace

Q_DECLARE_METATYPE(ShellText)

class ShellComponentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countPillFollowsTheCount_data()
    {
        QTest::addColumn<std::optional<int>>("count");
        QTest::addColumn<QString>("pill");
        // An empty expected text stands for no pill. A missing count, zero and a negative one are
        // treated alike.
        QTest::newRow("none") << std::optional<int>() << QString();
        QTest::newRow("zero") << std::optional<int>(0) << QString();
        QTest::newRow("negative") << std::optional<int>(-3) << QString();
        QTest::newRow("one") << std::optional<int>(1) << "1";
        // The limit lies between these two rows: 99 is still written out, and from 100 on the pill
        // reads "99+".
        QTest::newRow("99") << std::optional<int>(99) << "99";
        QTest::newRow("100") << std::optional<int>(100) << "99+";
        QTest::newRow("250") << std::optional<int>(250) << "99+";
    }
    void countPillFollowsTheCount()
    {
        QFETCH(std::optional<int>, count);
        QFETCH(QString, pill);
        const QColor orange = QColor::fromRgba(palette::badgeOrange);
        TabCountBadge badge("В работе", count, orange, false, {});
        QCOMPARE(badge.hasPill(), !pill.isEmpty());
        QCOMPARE(badge.pillText(), pill);
        if (badge.hasPill())
            QCOMPARE(badge.pillColour(), orange);
    }

    void toggleIndicatorIgnoresTheAccent_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<QColor>("colour");
        // The calm and the alarm row of a state expect the same colour: blue and red mean on and
        // off here, so the red accent of an alarm must not make an indicator that is on look off.
        QTest::newRow("on, calm") << true << false << blue;
        QTest::newRow("on, alarm") << true << true << blue;
        QTest::newRow("off, calm") << false << false << red;
        QTest::newRow("off, alarm") << false << true << red;
    }
    void toggleIndicatorIgnoresTheAccent()
    {
        QFETCH(bool, on);
        QFETCH(bool, alarm);
        QFETCH(QColor, colour);
        AccentGuard accent(alarm);
        MenuToggleIndicator indicator(on);
        QCOMPARE(indicator.colour(), colour);
        // rgb() leaves the alpha out, so the hue is compared here and the transparency on its own
        // below: 46 of 255 is about 18 percent, with one step of room for rounding.
        QCOMPARE(indicator.fill().rgb(), colour.rgb());
        QVERIFY(qAbs(indicator.fill().alpha() - 46) <= 1);
        QCOMPARE(indicator.text(), on ? CommonTexts::on() : CommonTexts::off());
    }

    void tooltipButtonWithoutCallbackIsGreyAndInert()
    {
        TooltipIconButton inert(AppIconData{"copy"}, "Копировать");
        QCOMPARE(inert.iconColour(), QColor::fromRgba(palette::mutedText));
        QVERIFY(!inert.isPressable());
        // There is no callback to count, so this only shows that a press without one does no harm;
        // the tooltip must still be there afterwards.
        QTest::mouseClick(&inert, Qt::LeftButton);
        QCOMPARE(inert.toolTip(), QString("Копировать"));

        int presses = 0;
        TooltipIconButton live(AppIconData{"copy"}, "Копировать", [&] { ++presses; });
        // The button is not shown and no layout sizes it, so it gets its preferred size before the
        // click, which lands in its middle.
        live.resize(live.sizeHint());
        QCOMPARE(live.iconColour(), blue);
        QTest::mouseClick(&live, Qt::LeftButton);
        QCOMPARE(presses, 1);
    }

    void disabledToolbarButtonIgnoresPresses()
    {
        int presses = 0;
        ToolbarIconButton button(
            "Домой", [&] { ++presses; }, true);
        button.resize(button.sizeHint());
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(presses, 0);
        // A fill of 153 out of 255 is 60 percent opacity, again with one step of room for
        // rounding.
        QVERIFY(qAbs(button.fill().alpha() - 153) <= 1);
        QVERIFY(button.height() >= 36);
    }

    void filterSwitchReportsTheNegatedValue_data()
    {
        QTest::addColumn<bool>("value");
        QTest::newRow("true") << true;
        QTest::newRow("false") << false;
    }
    void filterSwitchReportsTheNegatedValue()
    {
        QFETCH(bool, value);
        // Starts empty, so a callback that is not called differs from one that reports false.
        std::optional<bool> reported;
        JournalFilterSwitch row("Тревоги", value, [&](bool next) { reported = next; });
        row.resize(300, row.sizeHint().height());
        QTest::mouseClick(&row, Qt::LeftButton);
        QCOMPARE(reported, std::optional<bool>(!value));
        // After the click the check icon still follows the value the row was built with. The row
        // only reports the opposite value and does not flip itself; its owner has to hand the new
        // value back.
        QCOMPARE(row.checkIcon() != nullptr, value);
        QCOMPARE(row.labelColour(),
                 QColor::fromRgba(value ? palette::white : palette::secondaryText));
    }

    void menuEntryClosesOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("closes");
        QTest::newRow("closes") << true;
        QTest::newRow("stays open") << false;
    }
    void menuEntryClosesOnlyWhenAsked()
    {
        QFETCH(bool, closes);
        int chosen = 0;
        int closed = 0;
        AccountMenuItem::Options options;
        options.closesMenuOnChoose = closes;
        AccountMenuItem item(
            AppIconData{"user"}, "Профиль", [&] { ++chosen; }, options);
        // Choosing and closing are counted apart: the entry's own action must run in both rows,
        // while the closer runs only when the option asks for it.
        item.setMenuCloser([&] { ++closed; });
        item.resize(item.sizeHint());
        QTest::mouseClick(&item, Qt::LeftButton);
        QCOMPARE(chosen, 1);
        QCOMPARE(closed, closes ? 1 : 0);
        QCOMPARE(item.width(), AccountMenuItem::kWidth);
    }

    void dangerEntryIsRed()
    {
        AccountMenuItem::Options options;
        options.danger = true;
        AccountMenuItem item(AppIconData{"login"}, "Выйти", {}, options);
        QCOMPARE(item.iconColour(), red);
        QCOMPARE(item.labelColour(), red);
    }

    void failedLogoShowsTheBuildingsQuietly()
    {
        ServiceDouble service;
        auto scope = service.start();
        LogRecorder log;
        CompanyLogo logo(*scope, service.server().url("media/missing.png").toString());
        // The buildings are expected twice: at once, while the picture is still being asked for,
        // and again after the request has ended without one. There must be no moment with an empty
        // logo.
        QVERIFY(logo.showsFallback());
        QTRY_VERIFY(!logo.image()->isLoading());
        QVERIFY(logo.showsFallback());
        QCOMPARE(logo.size(), QSize(18, 18));
    }

    void blankLogoAddressShowsTheBuildings()
    {
        ServiceDouble service;
        auto scope = service.start();
        CompanyLogo logo(*scope, "   ");
        // An address of spaces counts as no address: nothing is loading right after the build, so
        // no request has been started for it.
        QVERIFY(logo.showsFallback());
        QVERIFY(!logo.image()->isLoading());
    }

    void versionLineIsEmptyUntilKnownAndThenKept()
    {
        // The order matters, because a known version is kept for the rest of the process. An empty
        // version gives no value and is not kept, so 1.4.2 is still picked up; the later 9.9.9 is
        // not. This works only if nothing earlier in the process has read a version.
        QCoreApplication::setApplicationVersion(QString());
        QCOMPARE(ownAppVersion(), std::nullopt);
        QCOMPARE(AppVersionLabel().text(), QString());
        QCoreApplication::setApplicationVersion("1.4.2");
        const std::optional<AppVersionInfo> first = ownAppVersion();
        QVERIFY(first);
        QCOMPARE(first->version, QString("1.4.2"));
        QCoreApplication::setApplicationVersion("9.9.9");
        QCOMPARE(ownAppVersion(), first);
    }

    void versionLineInEachLanguage_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << AppLocale::en << "Version 1.4.2 (37)";
        QTest::newRow("kk") << AppLocale::kk << "Нұсқа 1.4.2 (37)";
        QTest::newRow("ru") << AppLocale::ru << "Версия 1.4.2 (37)";
    }
    void versionLineInEachLanguage()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, text);
        // Checked by two routes: the function is told the locale, while the label below takes it
        // from the current texts. Both are given the version outright, so the one kept by the test
        // above plays no part.
        QCOMPARE(appVersionText(AppVersionInfo{"1.4.2", "37"}, locale), text);
        setCurrentTexts(appTextsFor(locale));
        QCOMPARE(AppVersionLabel(AppVersionInfo{"1.4.2", "37"}).text(), text);
        setCurrentTexts(AppTextsRu);
    }

    void componentsTakeTheAccentWhenBuilt()
    {
        const SectionLink link = journalLink;
        // These two are built while the accent is blue, the ones inside the block while it is red.
        NavigationRailItem before(link, true, {});
        DialogActionButton primaryBefore("OK", {}, true);
        {
            AccentGuard accent(true);
            NavigationRailItem during(link, true, {});
            DialogActionButton primaryDuring("OK", {}, true);
            TabStripItem tab("Заметки", true, {});
            QCOMPARE(during.foreground(), red);
            QCOMPARE(primaryDuring.fill(), red);
            QCOMPARE(tab.titleColour(), red);
            QCOMPARE(tab.underline(), red);
            // Read without running any events since the accent changed, so the earlier pair still
            // shows the colour it was built with.
            QCOMPARE(before.foreground(), blue);
            QCOMPARE(primaryBefore.fill(), blue);
        }
    }

    void lineHeightSetsEachLineBox_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("solid") << 10 << 1.0 << "Объекты" << 1;
        QTest::newRow("open") << 13 << 1.35 << "Сохранено" << 1;
        // Two lines of 13 pixels at a factor of 1.35 take 2 * 17.55 = 35.1 pixels, so a height of
        // 35 or 36 passes and a lost line break, at about 18, does not.
        QTest::newRow("line break kept") << 13 << 1.35 << "first\nsecond" << 2;
        // Holds a tag, a ready-made entity, quotes and a bare ampersand. If escaping were missing
        // or done twice, the plain text would come back changed.
        QTest::newRow("markup shown as is") << 13 << 1.35 << "<b>a</b> &amp; \"b\" & c" << 1;
        QTest::newRow("runs of spaces kept") << 13 << 1.35 << "a   b" << 1;
    }
    void lineHeightSetsEachLineBox()
    {
        QFETCH(int, pixelSize);
        QFETCH(qreal, factor);
        QFETCH(QString, text);
        QFETCH(int, lines);
        const std::unique_ptr<QLabel> label(makeLabel(text, pixelSize, 400, Qt::white));
        setLineHeight(*label, factor);
        QCOMPARE(labelPlainText(*label), text);
        // The label reports whole pixels while the line box may be a fraction, so less than one
        // pixel of difference is allowed: 17 or 18 for 17.55.
        QVERIFY2(qAbs(label->sizeHint().height() - lines * factor * pixelSize) < 1,
                 qPrintable(QString::number(label->sizeHint().height())));
    }

    void wrappedTextKeepsItsLineBox()
    {
        const qreal lineBox = 13 * 1.35;
        const std::unique_ptr<QLabel> label(
            makeLabel("Датчик на объекте не отвечает уже долгое время", 13, 400, Qt::white));
        label->setWordWrap(true);
        setLineHeight(*label, 1.35);
        // Where the text breaks depends on the font, so the number of lines is worked out from the
        // height. For example, 53 / 17.55 rounds to 3, and 3 * 17.55 = 52.65 lies within a pixel
        // of 53. At least two lines are demanded, or nothing would have wrapped.
        const int height = label->heightForWidth(160);
        const int lines = qRound(height / lineBox);
        QVERIFY2(lines >= 2, qPrintable(QString::number(height)));
        QVERIFY2(qAbs(height - lines * lineBox) < 1, qPrintable(QString::number(height)));
    }

    void shellTextsHaveTheirLineHeight_data()
    {
        QTest::addColumn<ShellText>("which");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("lineBox");
        QTest::newRow("rail label") << ShellText::railLabel << "Objects" << 10.0;
        QTest::newRow("toast message") << ShellText::toastMessage << "Сохранено" << 13 * 1.35;
        QTest::newRow("quiet banner text") << ShellText::quietBannerText << "Датчик" << 13 * 1.35;
    }
    void shellTextsHaveTheirLineHeight()
    {
        QFETCH(ShellText, which);
        QFETCH(QString, text);
        QFETCH(qreal, lineBox);
        // Keeps the component alive beyond the switch, because the label examined at the end
        // belongs to it.
        std::unique_ptr<QWidget> owner;
        QString shown;
        switch (which) {
        case ShellText::railLabel: {
            // English is set only while the item is built. The label is read after Russian is back
            // and must still say "Objects", so the item takes its text when it is made.
            setCurrentTexts(AppTextsEn);
            auto item =
                std::make_unique<NavigationRailItem>(objectsLink, false, std::function<void()>());
            setCurrentTexts(AppTextsRu);
            shown = item->labelText();
            owner = std::move(item);
            break;
        }
        case ShellText::toastMessage: {
            auto banner = std::make_unique<DismissibleInfoBanner>(text, std::function<void()>());
            shown = banner->text();
            owner = std::move(banner);
            break;
        }
        case ShellText::quietBannerText: {
            AppBanner quiet;
            quiet.id = "a";
            quiet.text = text;
            quiet.variant = WsToastVariant::quiet;
            auto card = std::make_unique<QuietBannerCard>(quiet, nullptr);
            shown = card->bodyText();
            owner = std::move(card);
            break;
        }
        }
        // The accessor alone would not show what is on screen, so the text is also looked up in a
        // real label, and that label's height is measured.
        QCOMPARE(shown, text);
        const QLabel* label = labelShowing(*owner, text);
        QVERIFY(label);
        QVERIFY2(qAbs(label->sizeHint().height() - lineBox) < 1,
                 qPrintable(QString::number(label->sizeHint().height())));
    }

    void railItemLooksByItsSelection_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("selected") << true;
        QTest::newRow("idle") << false;
    }
    void railItemLooksByItsSelection()
    {
        QFETCH(bool, selected);
        setCurrentTexts(AppTextsEn);
        int presses = 0;
        NavigationRailItem item(objectsLink, selected, [&] { ++presses; });
        setCurrentTexts(AppTextsRu);
        QCOMPARE(item.labelText(), QString("Objects"));
        QCOMPARE(item.labelWeight(), selected ? 600 : 500);
        QCOMPARE(item.foreground(), selected ? blue : QColor(255, 255, 255, 153));
        // Compares two truths: a selected item has a visible background, and an idle one has a
        // fully transparent one.
        QCOMPARE(item.fill().alpha() > 0, selected);
        item.resize(item.sizeHint());
        QTest::mouseClick(&item, Qt::LeftButton);
        QCOMPARE(presses, 1);
    }

    // A strip of two tabs as a switch: equal shares of the width, the keyboard moving by the
    // arrows and choosing by Space or Enter, the chosen tab following the accent and a choice
    // given from outside.
    void tabStripAsASwitch()
    {
        QList<int> selected;
        // Starts with the second tab chosen, so that choosing the first one is a real change.
        TabStrip strip({"Без инцидентов", "С инцидентами"}, 1, [&](int i) { selected.append(i); });
        strip.shareWidthEvenly();
        strip.useKeyboard();
        strip.resize(600, strip.sizeHint().height());
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        // Both pointers are used again after setSelected(), so the strip has to update its items
        // in place; building new ones would leave these dangling.
        TabStripItem* left = strip.items().at(0);
        TabStripItem* right = strip.items().at(1);
        // Half of 600 pixels is 300 each; one pixel of difference is allowed for a width that does
        // not divide evenly.
        QVERIFY(qAbs(left->width() - right->width()) <= 1);
        QVERIFY(left->width() >= 299);
        QCOMPARE(right->accessibleName(), QStringLiteral("С инцидентами"));
        right->setFocus();
        // Right on the last tab leaves the focus where it is: the arrows stop at the ends and do
        // not wrap round.
        QTest::keyClick(right, Qt::Key_Right);
        QVERIFY(right->hasFocus());
        QTest::keyClick(right, Qt::Key_Left);
        QVERIFY(left->hasFocus());
        QTest::keyClick(left, Qt::Key_Space);
        QTest::keyClick(left, Qt::Key_Return);
        // Space and Return each report position 0. The arrow keys add nothing to the list, so
        // moving the focus is not yet a choice.
        QCOMPARE(selected, (QList<int>{0, 0}));
        // The strip only reports; the owner decides what is chosen.
        QVERIFY(right->isSelected());
        strip.setSelected(0);
        QVERIFY(left->isSelected() && !right->isSelected());
        QCOMPARE(left->underline(), blue);
        QCOMPARE(right->underline().alpha(), 0);
        QCOMPARE(right->titleColour(), QColor::fromRgba(palette::secondaryText));
        AccentGuard accent(true);
        // Waits for the accent to reach the chosen tab first; only then does the unchanged,
        // transparent underline of the other tab mean something.
        QTRY_COMPARE(left->underline(), red);
        QCOMPARE(left->titleColour(), red);
        QCOMPARE(right->underline().alpha(), 0);
    }

    // An icon button is named by its tooltip and follows the accent while it has an action.
    void tooltipIconButtonFollowsTheAccent()
    {
        TooltipIconButton active(AppIconData{QStringLiteral("closeCircle")}, "Закрыть", [] {});
        TooltipIconButton idle(AppIconData{QStringLiteral("closeCircle")}, "Закрыть");
        QCOMPARE(active.accessibleName(), QStringLiteral("Закрыть"));
        QCOMPARE(active.iconColour(), blue);
        const QColor idleColour = idle.iconColour();
        AccentGuard accent(true);
        // Waiting for the active button gives the idle one the same chance to change, so finding
        // its old colour afterwards shows that it really ignores the accent.
        QTRY_COMPARE(active.iconColour(), red);
        QCOMPARE(idle.iconColour(), idleColour);
    }

    void tabStripReportsThePressedPosition()
    {
        QList<int> selected;
        TabStrip strip({"Общее", "Заметки", "Схема"}, 1, [&](int i) { selected.append(i); });
        strip.resize(400, strip.sizeHint().height());
        strip.show();
        QCOMPARE(strip.items().size(), 3);
        QCOMPARE(strip.items()[1]->titleWeight(), 600);
        QCOMPARE(strip.items()[0]->titleColour(), QColor::fromRgba(palette::secondaryText));
        QCOMPARE(strip.items()[0]->underline().alpha(), 0);
        // Pressed out of order and away from the chosen middle tab, so the reported numbers must
        // be the positions pressed and not the selection or a running count.
        QTest::mouseClick(strip.items()[2], Qt::LeftButton);
        QTest::mouseClick(strip.items()[0], Qt::LeftButton);
        QCOMPARE(selected, (QList<int>{2, 0}));
    }
};

ZT_WIDGET_TEST_MAIN(ShellComponentsTest)
#include "ShellComponentsTest.moc"
