/*
 * Checks the sign-in page as a user meets it: its layout at each width, the accent glow, the
 * language menu, clicks, the Tab order, and where the focus goes after a failed sign-in. Most
 * tests build a Frame over a ServiceDouble, show it at a chosen size and compare places in the
 * screen's coordinates. Layout and focus change through the event loop, so a resize is followed by
 * settle() and keyboard tests first wait for an active window. The last test opens the
 * registration page from its route and follows its link back.
 */
#include "areas/auth/widgets/AuthScreen.h"
#include "app/LocaleNotifier.h"
#include "app/prefs/PreferenceKeys.h"
#include "app/router/RouterProviders.h"
#include "areas/auth/AuthRoutes.h"
#include "areas/auth/widgets/AuthArea.h"
#include "areas/auth/widgets/AuthFormCard.h"
#include "areas/auth/widgets/AuthLayout.h"
#include "areas/auth/widgets/AuthTopBar.h"
#include "areas/auth/widgets/BrandPanel.h"
#include "areas/auth/widgets/LoginStatBadge.h"
#include "areas/auth/widgets/SignInButton.h"
#include "areas/auth/widgets/SignInForm.h"
#include "areas/auth/widgets/TwoFactorDialog.h"
#include "areas/update/widgets/UpdateBanner.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LanguagePickerChip.h"
#include "kit/screen/AreaCatalogue.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/ElidedLabel.h"
#include "l10n/AppTexts.h"
#include "support/DemoAccounts.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace {

// The sign-in page of "/" in its frame, over a root scope of the console.
class Frame
{
public:
    // The language is set before the widgets are built, so their first texts are already in it.
    explicit Frame(ServiceDouble& service, AppLocale locale = AppLocale::en)
        : m_scope(service.start())
    {
        m_scope->notifier(localeProvider).setLocale(locale);
        // Not deleted here: the screen places the form inside its card, and a Qt parent deletes
        // its children.
        form = new SignInForm(*m_scope);
        screen = std::make_unique<AuthScreen>(*m_scope, form);
    }

    ProviderScope& scope() { return *m_scope; }

    // Settles before returning, so a test may read places and sizes straight away.
    void showAt(int width, int height)
    {
        screen->resize(width, height);
        screen->show();
        settle();
    }
    // Shown as the window a user types into.
    bool activeAt(int width, int height)
    {
        showAt(width, height);
        screen->activateWindow();
        // False when the window did not become active in time. Tests of the keyboard have to check
        // it, since QApplication::focusWidget() gives nothing while no window of the application
        // is active.
        return QTest::qWaitForWindowActive(screen.get());
    }
    // One round is not enough: handling a layout request can post further ones for nested widgets,
    // so the events are delivered several times before anything is measured.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    }
    // Where a widget of the frame lies, in the screen's own coordinates.
    QRect placeOf(const QWidget* widget) const
    {
        // The widget has to lie inside the screen, as mapTo climbs through its parents. Places of
        // widgets at different depths can then be compared with each other.
        return QRect(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size());
    }
    BrandPanel* panel() const { return screen->content()->brandPanel(); }
    AuthFormCard* card() const { return screen->content()->formCard(); }

    SignInForm* form;
    std::unique_ptr<AuthScreen> screen;

private:
    std::unique_ptr<ProviderScope> m_scope;
};

// The public pages alone, so that the router knows "/" and "/register".
const AreaCatalogue& publicPages()
{
    // Built on the first call and kept, so the reference stays valid for the rest of the run.
    static const AreaCatalogue areas({authArea()});
    return areas;
}

// A click where the user points: the window finds the widget under the point, as it does for
// the mouse, and moves the focus as a real click would.
void clickAt(QWidget* window, QPoint point)
{
    // The window handle exists only once the window has been shown. The point is in the window's
    // coordinates, which for the screen are those placeOf() gives.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
    QApplication::processEvents();
}

// Where the keyboard types; keys sent to nothing would fail the test, not crash it.
QWidget* focused()
{
    // Local to the function, because a widget may only be created once the application object
    // exists. It is never shown, so keys sent to it change none of the fields under test.
    static QWidget nowhere;
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget : &nowhere;
}

// AppIcon has no meta-object of its own, so findChild cannot tell it from other widgets.
AppIcon* iconIn(QWidget* parent)
{
    // Gives the first icon found, or null when there is none; callers use the null to check that
    // an icon is absent.
    for (QWidget* child : parent->findChildren<QWidget*>()) {
        if (auto* icon = dynamic_cast<AppIcon*>(child))
            return icon;
    }
    return nullptr;
}

} // namespace

class AuthScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void widthClassesShapeTheFrame_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("medium");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("headline");
        QTest::addColumn<int>("body");
        // The rows stand on both sides of the two limits: 639 and 640 for medium, 1023 and 1024
        // for wide. A wide frame counts as medium too, which is why the last row has both flags
        // set.
        QTest::newRow("narrow, 639") << 639 << false << false << 32 << 16;
        QTest::newRow("medium, 640") << 640 << true << false << 44 << 19;
        QTest::newRow("medium, 1023") << 1023 << true << false << 44 << 19;
        QTest::newRow("wide, 1024") << 1024 << true << true << 56 << 19;
    }
    void widthClassesShapeTheFrame()
    {
        QFETCH(int, width);
        QFETCH(bool, medium);
        QFETCH(bool, wide);
        QFETCH(int, headline);
        QFETCH(int, body);
        ServiceDouble service;
        Frame frame(service);
        frame.showAt(width, 1400);
        QCOMPARE(frame.screen->widthClass(), (AuthWidthClass{medium, wide}));

        // The banner takes no room while no release is known.
        QVERIFY(!frame.screen->updateBanner()->isVisible());
        QCOMPARE(frame.placeOf(frame.screen->topBar()).top(), 0);

        ElidedLabel* tagline = frame.screen->topBar()->tagline();
        // A narrow frame has no tagline at all, not a hidden one, so the pointer is checked before
        // it is used.
        QCOMPARE(tagline != nullptr, medium);
        if (tagline) {
            QCOMPARE(tagline->text(), QString("ZORVEL SECURITY SYSTEMS LLP • TRAVIK CONSOLE V1.0"));
            QVERIFY(tagline->isVisible());
        }
        QVERIFY(frame.screen->topBar()->languageChip()->isVisible());

        BrandPanel* panel = frame.panel();
        QCOMPARE(panel->headlinePixelSize(), headline);
        QCOMPARE(panel->bodyPixelSize(), body);
        QCOMPARE(panel->body()->font().pixelSize(), body);
        QCOMPARE(panel->alignment(), wide ? Qt::AlignLeft : Qt::AlignHCenter);
        QVERIFY(panel->body()->width() <= BrandPanel::kBodyMaxWidth);

        const QRect card = frame.placeOf(frame.card());
        const QRect brand = frame.placeOf(panel);
        QVERIFY(card.width() <= AuthFormCard::kMaxWidth);
        QVERIFY(frame.card()->card()->isAncestorOf(frame.form));
        if (wide) {
            // QRect::right() is the last column inside the rectangle, so the gap needs the extra
            // 1. A panel from 80 that is 400 wide ends at 479; a card from 544 then leaves 544 -
            // 479 - 1 = 64.
            QCOMPARE(card.left() - brand.right() - 1, 64);
            // The two share some height, so they really stand side by side and not one below the
            // other.
            QVERIFY(brand.top() < card.bottom() && card.top() < brand.bottom());
            QCOMPARE(brand.left(), 80);
        } else {
            // Below the wide class the order turns vertical: the card comes first and the panel 48
            // pixels under it.
            QCOMPARE(brand.top() - card.bottom() - 1, 48);
            // One pixel of slack covers the rounding of halves: 639 / 2 is 319 in whole numbers.
            QVERIFY(qAbs(card.center().x() - frame.screen->width() / 2) <= 1);
        }
        QCOMPARE(frame.screen->showsAccentGlow(), wide);

        const QList<LoginStatBadge*>& stats = panel->statBadges();
        QCOMPARE(stats.size(), wide ? 3 : 0);
        if (wide) {
            QStringList shown;
            for (const LoginStatBadge* badge : stats)
                shown << badge->value() + "/" + badge->caption();
            QCOMPARE(shown,
                     QStringList({"24/7/MONITORING", "AES-256/ENCRYPTION", "0.3s/RESPONSE"}));
            QCOMPARE(frame.placeOf(stats[1]).left() - frame.placeOf(stats[0]).right() - 1, 48);
        }
    }

    void wideContentStaysCentredAndBounded()
    {
        ServiceDouble service;
        Frame frame(service);
        frame.showAt(1700, 1200);
        const QRect brand = frame.placeOf(frame.panel());
        const QRect card = frame.placeOf(frame.card());
        // The added 1 makes up for right() being the last column inside. The panel's left edge and
        // the card's right edge together span the full allowed width, and the next check puts
        // equal margins on both sides.
        QCOMPARE(card.right() - brand.left() + 1, AuthLayout::kMaxWidth);
        QCOMPARE(brand.left(), (1700 - AuthLayout::kMaxWidth) / 2);
    }

    void wideFramesGlowWithTheAccentOnTheRight_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("glows");
        QTest::newRow("wide, 1280") << 1280 << true;
        QTest::newRow("medium, 1000") << 1000 << false;
    }
    void wideFramesGlowWithTheAccentOnTheRight()
    {
        QFETCH(int, width);
        QFETCH(bool, glows);
        ServiceDouble service;
        Frame frame(service);
        frame.showAt(width, 800);
        const QImage shot = frame.screen->grab().toImage();
        // In the content's top margin, clear of every widget: by the right edge and just left
        // of the middle, where the glow has faded out.
        const int y = frame.placeOf(frame.screen->body()).top() + 12;
        const int x = width - 12;
        const QColor right = shot.pixelColor(x, y);
        const QColor ground = shot.pixelColor(width / 2 - 12, y);
        // Below the wide class there is no glow, so both points have to show the very same colour.
        if (!glows) {
            QCOMPARE(right, ground);
            return;
        }
        QVERIFY2(right != ground, qPrintable(right.name()));
        const QColor accent = QColor::fromRgba(accentColour());
        // The glow's strength grows evenly from nothing at the middle to 0.04 at the right edge,
        // taken at the pixel's centre. For 1280 the point is x = 1268: (1268.5 - 640) / 640 is
        // about 0.98, which gives a share of about 0.039.
        const double share = 0.04 * (x + 0.5 - width / 2) / (width - width / 2);
        // Moves a colour channel by the glow's share from the ground towards the accent; a channel
        // 100 apart shifts by about 4. The tolerance of 2 below leaves room for rounding.
        auto towardAccent = [&](int from, int to) { return from + (to - from) * share; };
        QVERIFY2(qAbs(right.red() - towardAccent(ground.red(), accent.red())) <= 2 &&
                     qAbs(right.green() - towardAccent(ground.green(), accent.green())) <= 2 &&
                     qAbs(right.blue() - towardAccent(ground.blue(), accent.blue())) <= 2,
                 qPrintable(right.name() + " over " + ground.name()));
    }

    void bodyScrollsOnlyWhenTallerThanItsRoom()
    {
        ServiceDouble service;
        Frame frame(service);
        frame.showAt(639, 420);
        QScrollArea* body = frame.screen->body();
        // At this height the content cannot fit and has to scroll, but it must never need to
        // scroll sideways, even in the narrow class.
        QVERIFY(body->verticalScrollBar()->maximum() > 0);
        QCOMPARE(body->horizontalScrollBar()->maximum(), 0);

        frame.screen->resize(1024, 1600);
        frame.settle();
        QCOMPARE(body->verticalScrollBar()->maximum(), 0);
        // Never shorter than the room under the top bar: the content centres in all of it.
        QCOMPARE(frame.screen->content()->height(), body->viewport()->height());
    }

    void formLivesOnAcrossWidthClasses()
    {
        ServiceDouble service;
        Frame frame(service);
        frame.showAt(639, 900);
        QTest::keyClicks(frame.form->loginField(), "operator@zorvel.test");
        const QString footer = frame.card()->accessIdText();
        QVERIFY(footer.startsWith("TERMINAL ACCESS ID: "));
        QCOMPARE(frame.card()->regionText(), QString("REGION: KZ-ALA-01"));

        QSet<QString> ids{footer};
        // Each step lands in another class: narrow to wide, to medium, to narrow and to wide
        // again. The form has to be the same object throughout, with its typed text, while the
        // frame around it changes.
        for (int width : {1024, 640, 639, 1300}) {
            frame.screen->resize(width, 900);
            frame.settle();
            QCOMPARE(frame.screen->form(), frame.form);
            QVERIFY(frame.form->isVisible());
            QVERIFY(frame.card()->card()->isAncestorOf(frame.form));
            QCOMPARE(frame.form->loginField()->text(), QString("operator@zorvel.test"));
            ids.insert(frame.card()->accessIdText());
        }
        // A card built anew draws a new id (five equal draws out of 2^32 do not happen).
        QVERIFY(ids.size() > 1);
    }

    void chipShowsAndChoosesTheLanguage()
    {
        ServiceDouble service;
        Frame frame(service, AppLocale::en);
        frame.showAt(800, 900);
        LanguagePickerChip* chip = frame.screen->topBar()->languageChip();
        QCOMPARE(chip->codeText(), QString("EN"));
        QCOMPARE(chip->toolTip(), QString("Language"));

        QTest::mouseClick(chip, Qt::LeftButton);
        // A single click opens the menu; its entries are looked up while it is open.
        QVERIFY(chip->isMenuOpen());
        const QColor accent = QColor::fromRgba(accentColour());
        for (AppLocale locale : {AppLocale::ru, AppLocale::kk, AppLocale::en}) {
            Surface* entry = chip->menuEntry(locale);
            QVERIFY(entry);
            auto* label = entry->findChild<QLabel*>();
            QCOMPARE(label->text(), localeLabel(locale));
            // Comparing two truth values checks both directions: the current language has the
            // accent colour and a tick, and the others have neither.
            const bool current = locale == AppLocale::en;
            QCOMPARE(labelColour(label) == accent, current);
            AppIcon* tick = iconIn(entry);
            QCOMPARE(tick != nullptr, current);
            if (tick)
                QCOMPARE(tick->icon()->name, QString("checkCircle"));
        }
        // A second press closes the list.
        QTest::mouseClick(chip, Qt::LeftButton);
        QVERIFY(!chip->isMenuOpen());

        // Opened again, since the press before closed it. The choice has to reach the provider,
        // the current texts, the stored preference and the chip's own code, and to close the menu.
        QTest::mouseClick(chip, Qt::LeftButton);
        QTest::mouseClick(chip->menuEntry(AppLocale::ru), Qt::LeftButton);
        QCOMPARE(frame.scope().read(localeProvider), AppLocale::ru);
        QCOMPARE(currentTexts().locale(), AppLocale::ru);
        QCOMPARE(service.preferences()->getString(prefkeys::locale), std::optional<QString>("ru"));
        QCOMPARE(chip->codeText(), QString("RU"));
        QVERIFY(!chip->isMenuOpen());
    }

    void fieldsTakeClicksAcrossTheirBox_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addColumn<int>("fromTop");
        QTest::newRow("login, top edge") << false << 3;
        QTest::newRow("login, bottom edge") << false << 46;
        // The negative value is no offset but a mark for the click in the box's left padding.
        QTest::newRow("login, left padding") << false << -1;
        QTest::newRow("password, top edge") << true << 3;
        QTest::newRow("password, bottom edge") << true << 46;
    }
    void fieldsTakeClicksAcrossTheirBox()
    {
        QFETCH(bool, password);
        QFETCH(int, fromTop);
        ServiceDouble service;
        Frame frame(service);
        QVERIFY(frame.activeAt(1600, 900));
        QLineEdit* field = password ? frame.form->passwordField() : frame.form->loginField();
        QLineEdit* other = password ? frame.form->loginField() : frame.form->passwordField();
        // The focus starts in the other field, so only the click can have moved it to the one
        // under test.
        other->setFocus();
        // The box the user sees around the line edit.
        QWidget* box = field->parentWidget();
        // The offsets in the rows rely on this height: with pixel rows 0 to 49, 3 and 46 both lie
        // three away from an edge.
        QCOMPARE(box->height(), 50);
        const QRect place = frame.placeOf(box);
        // Six pixels in from the left edge at mid-height, or the given distance from the top at
        // the middle of the width.
        const QPoint point = fromTop < 0 ? QPoint(place.left() + 6, place.center().y())
                                         : QPoint(place.center().x(), place.top() + fromTop);
        clickAt(frame.screen.get(), point);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(focused(), "abc");
        QCOMPARE(field->text(), QString("abc"));
        // An empty neighbour shows that the keys went to the clicked field alone.
        QCOMPARE(other->text(), QString());
    }

    void formFitsTheSmallestWindowWithAnError_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1366x768 display") << QSize(956, 538);
        QTest::newRow("1600x900 display") << QSize(1120, 630);
        QTest::newRow("the error makes the page scroll") << QSize(1120, 740);
    }
    void formFitsTheSmallestWindowWithAnError()
    {
        QFETCH(QSize, window);
        ServiceDouble service;
        Frame frame(service);
        frame.showAt(window.width(), window.height());
        // Taken before the error appears. The error can make the page scroll, and the scroll bar
        // must not push the card sideways.
        const int cardLeft = frame.placeOf(frame.card()).left();
        QTest::keyClicks(frame.form->loginField(), kOperator);
        QTest::keyClicks(frame.form->passwordField(), "nope");
        QTest::mouseClick(frame.form->signInButton(), Qt::LeftButton);
        SignInForm* form = frame.form;
        // The answer arrives through the event loop, which this wait keeps running for up to ten
        // seconds until the form is no longer busy.
        QVERIFY(QTest::qWaitFor([form] { return !form->isBusy(); }, 10000));
        frame.settle();
        QCOMPARE(frame.form->shownError(), QString("Invalid login or password"));

        QWidget* viewport = frame.screen->body()->viewport();
        const QRect visible = frame.placeOf(viewport);
        QCOMPARE(frame.placeOf(frame.card()).left(), cardLeft);
        // The fields are represented by the boxes drawn around them, not by the bare line edits.
        // The first two entries are read by index further down, so they have to stay the login and
        // the password.
        const QList<QWidget*> controls{
            frame.form->loginField()->parentWidget(), frame.form->passwordField()->parentWidget(),
            frame.form->rememberRow(), frame.form->signInButton(), frame.form->registrationLink()};
        for (QWidget* control : controls) {
            const QRect place = frame.placeOf(control);
            QVERIFY2(visible.contains(place), qPrintable(control->metaObject()->className()));
            // Whole, not squeezed by its neighbours: as tall as it asks to be.
            QVERIFY(control->height() >= control->minimumSizeHint().height());
            // A widget without a size hint reports a height of -1 or 0 and passes; there is
            // nothing to hold it to.
            QVERIFY(control->height() >= control->sizeHint().height() ||
                    control->sizeHint().height() <= 0);
        }
        const QRect login = frame.placeOf(controls[0]);
        const QRect password = frame.placeOf(controls[1]);
        const QRect button = frame.placeOf(frame.form->signInButton());
        // Containing each control is not enough, as squeezed rows could overlap; the top edges are
        // therefore checked against the bottoms above them.
        QVERIFY(login.bottom() < password.top());
        QVERIFY(password.bottom() < frame.placeOf(frame.form->rememberRow()).top());
        QCOMPARE(button.height(), SignInButton::kHeight);
        QVERIFY(frame.placeOf(frame.card()->card()).contains(frame.placeOf(frame.form)));
    }

    void tabWalksEveryControlFromTheLogin()
    {
        ServiceDouble service;
        Frame frame(service);
        QVERIFY(frame.activeAt(1366, 900));
        SignInForm* form = frame.form;
        // Listed in the order Tab has to visit them. Nothing is focused by hand, so the first
        // round of the loop also checks that the login has the focus once the window is active.
        const QList<QWidget*> stops{form->loginField(),
                                    form->passwordField(),
                                    form->passwordToggle(),
                                    form->rememberRow(),
                                    form->signInButton(),
                                    form->registrationLink(),
                                    frame.screen->topBar()->languageChip()};
        // Each stop looks otherwise while it has the focus; a field shows it on its box.
        auto look = [](QWidget* stop) {
            QWidget* seen = qobject_cast<QLineEdit*>(stop) ? stop->parentWidget() : stop;
            return seen->grab().toImage();
        };
        QImage focusedLook;
        for (int i = 0; i < stops.size(); ++i) {
            QVERIFY2(QApplication::focusWidget() == stops[i], qPrintable(QString::number(i)));
            // By now the focus has moved on, so the previous stop is drawn again and compared with
            // its picture from when it had the focus. The first round has no previous stop.
            if (i > 0)
                QVERIFY2(look(stops[i - 1]) != focusedLook, qPrintable(QString::number(i - 1)));
            focusedLook = look(stops[i]);
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        // The last stop loses the focus only with the loop's final Tab, so its comparison has to
        // come after the loop.
        QVERIFY(look(stops.last()) != focusedLook);
        QCOMPARE(QApplication::focusWidget(), stops.first());
        // Tab wrapped round to the login; Shift+Tab from there has to wrap back to the last stop.
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), stops.last());
    }

    void keysPressTheFocusedToggles()
    {
        ServiceDouble service;
        Frame frame(service);
        QVERIFY(frame.activeAt(1366, 900));
        // The focus is set directly, which keeps this test apart from the Tab order; what is
        // checked is that the key alone works each control.
        frame.form->passwordToggle()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(frame.form->isPasswordVisible());
        frame.form->rememberRow()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(frame.form->remembersMe());
        LanguagePickerChip* chip = frame.screen->topBar()->languageChip();
        chip->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(chip->isMenuOpen());
    }

    // The attempt started from the keyboard; once it is over the keys land where they are needed.
    void aFailedSignInHandsTheKeysToTheFieldToFix_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("secondStep");
        QTest::addColumn<bool>("onLogin");
        // The password is filled in, so the blank login is the only thing to fix and gets the
        // focus. In the other rows the login is present and the focus goes to the password.
        QTest::newRow("blank login") << "  "
                                     << "operator" << false << true;
        QTest::newRow("blank password") << kOperator << "" << false << false;
        QTest::newRow("refused") << kOperator << "nope" << false << false;
        QTest::newRow("second step cancelled") << kOwner << "owner" << true << false;
    }
    void aFailedSignInHandsTheKeysToTheFieldToFix()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, secondStep);
        QFETCH(bool, onLogin);
        ServiceDouble service;
        Frame frame(service);
        QVERIFY(frame.activeAt(1366, 900));
        SignInForm* form = frame.form;
        QTest::keyClicks(form->loginField(), login);
        QTest::keyClicks(form->passwordField(), password);
        // The focus is moved off both fields before the attempt, so it can be in one of them
        // afterwards only if the form put it there.
        form->signInButton()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Space);
        if (secondStep) {
            TwoFactorDialog* dialog = nullptr;
            // The assignment inside the check is repeated on each try until the dialog exists, and
            // leaves the pointer set for the lines below.
            QTRY_VERIFY((dialog = dynamic_cast<TwoFactorDialog*>(form->findChild<QDialog*>())));
            QTRY_VERIFY(dialog->isVisible());
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
            // The dialog was the active window; without activating the screen again there would be
            // no focused widget to check.
            frame.screen->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frame.screen.get()));
        }
        QVERIFY(QTest::qWaitFor([form] { return !form->isBusy(); }, 10000));
        frame.settle();
        // Cancelling the second step is no error and shows none; the other three rows have to show
        // one.
        QCOMPARE(form->shownError().isEmpty(), secondStep);
        QCOMPARE(QApplication::focusWidget(), onLogin ? form->loginField() : form->passwordField());
        // The next keys go there.
        QTest::keyClicks(focused(), "x");
        // The refused password is kept and the cursor stands at its end: "nope" becomes "nopex".
        // Where the login has the focus the password stays as it was.
        QCOMPARE(form->passwordField()->text(), onLogin ? password : password + "x");
    }

    void registrationLeadsBackToSignIn_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("back");
        QTest::newRow("en") << int(AppLocale::en) << "Already have an account? Sign in";
        QTest::newRow("ru") << int(AppLocale::ru) << "Уже есть аккаунт? Войти";
        QTest::newRow("kk") << int(AppLocale::kk) << "Тіркелгі бар ма? Кіру";
    }
    void registrationLeadsBackToSignIn()
    {
        QFETCH(int, locale);
        QFETCH(QString, back);
        ServiceDouble service;
        std::unique_ptr<ProviderScope> scope = service.start({publicPages().routesOverride()});
        const AppLocale shown = static_cast<AppLocale>(locale);
        // The page is built directly from its route below, so the texts are set by hand, and
        // before it is built.
        setCurrentTexts(shown == AppLocale::ru   ? AppTextsRu
                        : shown == AppLocale::kk ? AppTextsKk
                                                 : AppTextsEn);
        Router& router = scope->read(routerProvider);
        router.go(routes::registration);
        // Confirms that the router stayed on the registration page; otherwise the return to "/" at
        // the end would prove nothing.
        QCOMPARE(router.state().location.path, routes::registration);
        const AreaRegistration area = authArea();
        // Picked by position, so the next line makes sure that the second route of the area is
        // still the registration page.
        const AreaRoute& route = area.routes.at(1);
        QCOMPARE(route.pattern, routes::registration);
        // The page is ours to delete. It is declared after the scope it was built on, so it is
        // destroyed before that scope.
        std::unique_ptr<QWidget> page(route.screen(*scope, router.state()));
        page->resize(1366, 768);
        page->show();
        QApplication::processEvents();

        QPushButton* way = nullptr;
        // findChildren also returns hidden buttons, so only a visible one with exactly the
        // expected text counts; the pointer stays null if there is none.
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text() == back)
                way = button;
        }
        QVERIFY(way);
        QTest::mouseClick(way, Qt::LeftButton);
        QCOMPARE(router.state().location.path, routes::signIn);
    }
};

ZT_WIDGET_TEST_MAIN(AuthScreenTest)
#include "AuthScreenTest.moc"
