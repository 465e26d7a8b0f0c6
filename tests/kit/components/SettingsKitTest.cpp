/*
 * Tests the building blocks of the settings pages: panels, cards, buttons, rows, banners and
 * messages. Most tests build a component, act on it with simulated input and read its state back
 * through accessors or by searching its child widgets. Handlers report into a shared click
 * counter, which is reset before each test, or into locals of the test. The accent tests switch a
 * global accent between blue and red and expect the interactive parts to go along. Tests that
 * change the language rely on the common cleanup to put Russian back.
 */
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CompanySectionMessage.h"
#include "kit/components/CustomSoundsSection.h"
#include "kit/components/InfoBanner.h"
#include "kit/components/LineHeight.h"
#include "kit/components/NoticeCard.h"
#include "kit/components/PageTitleBar.h"
#include "kit/components/PrimaryActionButton.h"
#include "kit/components/ReadonlyAccessMessage.h"
#include "kit/components/SettingsCard.h"
#include "kit/components/SettingsDivider.h"
#include "kit/components/SettingsHint.h"
#include "kit/components/SettingsNavRow.h"
#include "kit/components/SettingsPanel.h"
#include "kit/components/SettingsSectionTitle.h"
#include "kit/components/SettingsSwitchRow.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/AccentGuard.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtTest/QTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <functional>
#include <memory>

using namespace zt;
using namespace zt::testing;

// Lets a pointer to a set of texts be a data column; the language rows pass addresses and copy no
// texts.
Q_DECLARE_METATYPE(const zt::AppTexts*)

namespace settingskit {

const QColor kBlue = colourAt(palette::accentBlue);
const QColor kRed = colourAt(palette::accentRed);

// A component made, and the colour of its interactive part read back.
struct AccentCase
{
    // Returns a new widget without a parent, so the caller owns it; the test puts it in a
    // unique_ptr.
    std::function<QWidget*()> make;
    // Must be given a widget from the make function of the same case, because it casts to that
    // concrete type without a check.
    std::function<QColor(QWidget*)> colour;
};

// Shared by the handlers of several tests, so an expected count holds only because init() sets it
// to zero first.
int clicks = 0;

} // namespace settingskit

Q_DECLARE_METATYPE(settingskit::AccentCase)

using namespace settingskit;

class SettingsKitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before every test function and every data row, so counts do not carry over.
    void init() { clicks = 0; }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The body scrolls; the header with its close button and the primary button stay put.
    void aPanelScrollsItsBodyOnly()
    {
        bool closed = false;
        SettingsPanel panel("Alert sound", [&] { closed = true; });
        // Forty rows of 40 pixels make 1600 pixels of content, which must be more than the panel
        // can show; otherwise the scroll bar would have no range and the checks below would prove
        // nothing.
        for (int i = 0; i < 40; ++i) {
            auto* row = new QLabel(QStringLiteral("Row %1").arg(i));
            row->setFixedHeight(40);
            panel.body()->addWidget(row);
        }
        panel.setPrimaryButton("Save", [] { ++clicks; });
        panel.resize(panel.sizeHint());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // With this much content the preferred size has to stop at the panel's limits instead of
        // growing with the rows.
        QCOMPARE(panel.size(), QSize(SettingsPanel::kMaxWidth, SettingsPanel::kMaxHeight));
        QScrollBar* bar = panel.scrollArea()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // Both positions are noted before scrolling to the very end, so a button that sat inside
        // the scrolled body would show up as moved.
        const QPoint close = panel.closeButton()->pos();
        const QPoint save = panel.primaryButton()->pos();
        bar->setValue(bar->maximum());
        QCOMPARE(panel.closeButton()->pos(), close);
        QCOMPARE(panel.primaryButton()->pos(), save);
        QVERIFY(panel.primaryButton()->geometry().bottom() <= panel.height());
        QCOMPARE(panel.title(), "Alert sound");

        QTest::mouseClick(panel.primaryButton(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QTest::mouseClick(panel.closeButton(), Qt::LeftButton);
        QVERIFY(closed);
    }

    void aPanelKeepsItsLeadingViewLeft()
    {
        SettingsPanel panel("Custom sounds", [] {});
        auto* leading = new QLabel("+");
        panel.setHeaderAction(leading);
        panel.resize(panel.sizeHint());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The title is looked up by its object name; if that name changes, findChild() returns
        // null and this line has nothing to read.
        QVERIFY(leading->geometry().right() < panel.findChild<QLabel*>("settingsPanelTitle")->x());
        // A panel on which setPrimaryButton() was not called has no button at all, not a hidden
        // one.
        QVERIFY(!panel.primaryButton());
    }

    void aButtonWithoutAnActionIsInert()
    {
        PrimaryActionButton inert("Save");
        PrimaryActionButton active("Save", [] { ++clicks; });
        for (PrimaryActionButton* button : {&inert, &active}) {
            button->resize(300, DialogActionButton::kHeight);
            button->show();
        }
        QTest::mouseClick(&inert, Qt::LeftButton);
        // keyClick() delivers the key straight to the widget whether or not it has focus, so this
        // tests the key handling itself. That the keyboard cannot reach the button is checked
        // separately by its focus policy.
        QTest::keyClick(&inert, Qt::Key_Space);
        QCOMPARE(clicks, 0);
        QVERIFY(!inert.isActive());
        // An inert button keeps the accent hue and only loses opacity, which is why the accent
        // test below has to put the alpha back.
        QCOMPARE(inert.fill(), colourAt(accentColour(), PrimaryActionButton::kDisabledOpacity));
        QCOMPARE(inert.focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(&active, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(active.fill(), kBlue);
        // The height was set from the constant above, so comparing with a literal 52 pins the
        // constant's value.
        QCOMPARE(active.height(), 52);

        // Set inactive (nothing changed yet), it takes nothing until set active again.
        active.setActive(false);
        // The handler is still attached; only the active flag holds the click back, so the count
        // stays at 1 and rises to 2 after setActive(true).
        QTest::mouseClick(&active, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        active.setActive(true);
        QTest::mouseClick(&active, Qt::LeftButton);
        QCOMPARE(clicks, 2);
    }

    // Interactive parts take the accent as it is now and follow it while shown.
    void interactivePartsFollowTheAccent_data()
    {
        QTest::addColumn<AccentCase>("kind");
        QTest::newRow("primary button")
            << AccentCase{[] { return new PrimaryActionButton("Save", [] {}); },
                          [](QWidget* w) { return static_cast<PrimaryActionButton*>(w)->fill(); }};
        QTest::newRow("inert primary button")
            << AccentCase{[] { return new PrimaryActionButton("Save"); },
                          [](QWidget* w) {
                              QColor c = static_cast<PrimaryActionButton*>(w)->fill();
                              // The inert fill is translucent, while the test compares with opaque
                              // blue and red. Making it opaque leaves only the hue to compare.
                              c.setAlpha(255);
                              return c;
                          }};
        QTest::newRow("text link") << AccentCase{
            [] { return new TextLinkButton("Add", [] {}); },
            [](QWidget* w) { return labelColour(static_cast<TextLinkButton*>(w)->label()); }};
        QTest::newRow("switch") << AccentCase{
            [] { return new SettingsSwitchRow("Sound", true, [](bool) {}); },
            [](QWidget* w) { return static_cast<SettingsSwitchRow*>(w)->toggle()->trackColour(); }};
        QTest::newRow("panel close button") << AccentCase{
            [] { return new SettingsPanel("Title", [] {}); },
            [](QWidget* w) {
                return childrenOf<AppIcon>(static_cast<SettingsPanel*>(w)->closeButton())
                    .value(0)
                    ->resolvedColor();
            }};
    }
    void interactivePartsFollowTheAccent()
    {
        QFETCH(AccentCase, kind);
        // Built while the accent is blue and kept alive through both changes, so one widget is
        // seen going from blue to red and back.
        std::unique_ptr<QWidget> widget(kind.make());
        widget->show();
        QCOMPARE(kind.colour(widget.get()), kBlue);
        {
            // The accent is red for as long as the guard lives; the end of the block brings blue
            // back, which the next check waits for.
            AccentGuard alarm(true);
            // The retrying compare runs the event loop between attempts, so a component may take
            // the change late or by way of an animation.
            QTRY_COMPARE(kind.colour(widget.get()), kRed);
        }
        QTRY_COMPARE(kind.colour(widget.get()), kBlue);
        // A component made while the accent is red starts red.
        AccentGuard alarm(true);
        std::unique_ptr<QWidget> later(kind.make());
        // A plain compare on purpose: no events run after the build, so the colour must be right
        // from the constructor on, even though the widget is not shown.
        QCOMPARE(kind.colour(later.get()), kRed);
    }

    void aCardPutsADividerBeforeEveryRowButTheFirst()
    {
        SettingsCard card;
        for (int i = 0; i < 3; ++i)
            card.addRow(new QLabel(QString::number(i)));
        QCOMPARE(card.rows().size(), 3);
        // Three rows have two gaps: the first row gets no divider, the second and third get one
        // each.
        QCOMPARE(childrenOf<SettingsDivider>(&card).size(), 2);
        QCOMPARE(card.radius(), 8.0);
        QCOMPARE(card.fill(), colourAt(palette::settingsCard));
        card.resize(400, 200);
        card.show();
        // An empty mask would mean no clipping at all, so that is ruled out first. The corner
        // point must then lie outside the mask, because the rounded corner cuts it off and rows
        // cannot paint there.
        QVERIFY(!card.mask().isEmpty());
        QVERIFY(!card.mask().contains(QPoint(0, 0)));
        SettingsDivider divider;
        QCOMPARE(divider.maximumHeight(), 1);
        QCOMPARE(SettingsDivider::kIndent, 16);
    }

    void theCaptionsAndHintsAreGrey()
    {
        SettingsSectionTitle title("SYSTEM SOUNDS");
        QCOMPARE(title.text(), "SYSTEM SOUNDS");
        QCOMPARE(title.font().pixelSize(), 13);
        // QFont keeps letter spacing in 64ths of a pixel, so 0.6 reads back as 38/64, or 0.59375.
        // The tolerance of 0.01 covers that difference.
        QVERIFY(qAbs(title.font().letterSpacing() - 0.6) < 0.01);
        QCOMPARE(labelColour(&title), colourAt(palette::secondaryText));
        SettingsHint hint("A custom sound <b>plays</b> for every incident.");
        QCOMPARE(hint.font().pixelSize(), 14);
        QCOMPARE(labelColour(&hint), colourAt(palette::secondaryText));
        QVERIFY(hint.wordWrap());
        // Shown as written, markup and all.
        QCOMPARE(labelPlainText(hint), "A custom sound <b>plays</b> for every incident.");
    }

    void aSwitchRowReportsTheNewValue()
    {
        QList<bool> reported;
        SettingsSwitchRow row("Handle incidents", false, [&](bool on) { reported.append(on); });
        row.show();
        QCOMPARE(row.label()->text(), "Handle incidents");
        QTest::mouseClick(row.toggle(), Qt::LeftButton);
        QTest::mouseClick(row.toggle(), Qt::LeftButton);
        // The second click reports false, so the switch has moved on by itself after the first
        // one, without anybody handing it the new value.
        QCOMPARE(reported, (QList<bool>{true, false}));
    }

    void aSwitchRowWithoutAHandlerIsDisabled()
    {
        // An empty handler marks the setting as one the user may only look at: the switch is
        // disabled and still shows its value of true after a click.
        SettingsSwitchRow row("All objects", true, {});
        row.show();
        QVERIFY(!row.toggle()->isEnabled());
        QTest::mouseClick(row.toggle(), Qt::LeftButton);
        QVERIFY(row.toggle()->isChecked());
    }

    void aNavRowLeadsOn()
    {
        SettingsNavRow row("Event types", "Which events raise incidents", [] { ++clicks; });
        row.resize(400, 60);
        row.show();
        QCOMPARE(row.title()->text(), "Event types");
        QCOMPARE(labelColour(row.subtitle()), colourAt(palette::secondaryText));
        QCOMPARE(childrenOf<AppIcon>(&row).value(0)->file(), "assets/icons/altArrowRight.svg");
        QTest::mouseClick(&row, Qt::LeftButton);
        // The mouse and the Return key must both lead to the same handler, which makes two clicks
        // in the counter.
        row.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&row, Qt::Key_Return);
        QCOMPARE(clicks, 2);
    }

    void aNoticeCardKeepsNoRoomForAnAbsentAction()
    {
        NoticeCard bare("bellOff", "No policies", "Nothing raises an incident yet");
        NoticeCard linked("dangerCircle", "Could not load", "Check the connection",
                          NoticeCard::Action{"Retry", [] { ++clicks; }});
        // Both cards get the same size, so a difference in the preferred height of their content
        // comes from what they hold, not from the window.
        for (NoticeCard* card : {&bare, &linked}) {
            card->resize(500, 600);
            card->show();
        }
        QVERIFY(!bare.action());
        QVERIFY(childrenOf<TextLinkButton>(&bare).isEmpty());
        // The card without an action must be lower: leaving a gap where the button would be is
        // what this rules out.
        QVERIFY(bare.widget()->sizeHint().height() < linked.widget()->sizeHint().height());
        QCOMPARE(linked.action()->text(), "Retry");
        QTest::mouseClick(linked.action(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(bare.title()->text(), "No policies");
        QCOMPARE(bare.text()->text(), "Nothing raises an incident yet");
        auto* circle = childrenOf<Surface>(bare.widget()).value(0);
        QCOMPARE(circle->size(), QSize(NoticeCard::kCircle, NoticeCard::kCircle));
        QCOMPARE(childrenOf<AppIcon>(circle).value(0)->resolvedSize(), 64.0);
    }

    void messagesShowOnlyWhatTheyAreGiven()
    {
        CompanySectionMessage bare("No company data");
        QVERIFY(!bare.hint());
        // Counting the labels shows that an absent hint is not made as an empty label, which could
        // still take up space in the layout.
        QCOMPARE(childrenOf<QLabel>(&bare).size(), 1);
        QCOMPARE(bare.title()->alignment(), Qt::AlignCenter);
        CompanySectionMessage hinted("Could not load company data",
                                     QStringLiteral("Check your connection and try again"));
        QCOMPARE(hinted.hint()->text(), "Check your connection and try again");
        QCOMPARE(bare.title()->font().pixelSize(), 16);
        QCOMPARE(hinted.hint()->font().pixelSize(), 13);

        ReadonlyAccessMessage title("No read-only operators");
        QCOMPARE(childrenOf<QLabel>(&title).size(), 1);
        QVERIFY(!title.text());
        QVERIFY(!title.child());
        auto* button = new QLabel("Grant");
        ReadonlyAccessMessage full("No objects", QStringLiteral("Grant one"), button);
        QCOMPARE(full.text()->text(), "Grant one");
        QCOMPARE(full.child(), button);
        // The message becomes the parent of the widget it is given, and so deletes it; the test
        // must not delete the button itself.
        QCOMPARE(button->parent(), &full);
    }

    void aBannerAndATitleBarShowTheirTexts()
    {
        InfoBanner banner("infoCircle", "Vesta Desktop", "Incidents are handled there");
        QCOMPARE(banner.title()->text(), "Vesta Desktop");
        QCOMPARE(banner.radius(), 8.0);
        QCOMPARE(childrenOf<AppIcon>(&banner).value(0)->resolvedSize(), 22.0);
        PageTitleBar bar("Hubs");
        QCOMPARE(bar.title(), "Hubs");
        QCOMPARE(childrenOf<QLabel>(&bar).value(0)->alignment(), Qt::AlignCenter);
        QCOMPARE(bar.underline(), colourAt(palette::border));
    }

    void theEmptyCustomSoundsSpeakEachLanguage_data()
    {
        QTest::addColumn<const AppTexts*>("texts");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::newRow("ru") << &AppTextsRu << "Добавьте до 5 собственных аудиофайлов"
                            << "+ Добавить аудио";
        QTest::newRow("kk") << &AppTextsKk << "5 дейін өз аудиофайлыңызды қосыңыз"
                            << "+ Аудио қосу";
        QTest::newRow("en") << &AppTextsEn << "Add up to 5 custom audio files"
                            << "+ Add audio";
    }
    void theEmptyCustomSoundsSpeakEachLanguage()
    {
        QFETCH(const AppTexts*, texts);
        QFETCH(QString, title);
        QFETCH(QString, button);
        // The texts are set before the section is built. cleanup() puts Russian back, also when a
        // check below fails.
        setCurrentTexts(*texts);
        CustomSoundsSection section([] { ++clicks; });
        section.show();
        QStringList shown;
        // The title is searched for among all labels of the section, so the test does not depend
        // on their order; on failure the texts found are printed.
        for (QLabel* label : childrenOf<QLabel>(&section))
            shown.append(label->text());
        QVERIFY2(shown.contains(title), qPrintable(shown.join(" | ")));
        QCOMPARE(section.addButton()->text(), button);
        QTest::mouseClick(section.addButton(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        auto* circle = childrenOf<Surface>(&section).value(0);
        QCOMPARE(circle->width(), CustomSoundsSection::kCircle);
        QCOMPARE(childrenOf<AppIcon>(circle).value(0)->file(), "assets/icons/musicNote.svg");
    }
};

ZT_TEST_MAIN(SettingsKitTest)
#include "SettingsKitTest.moc"
