#include "areas/auth/widgets/AuthScreen.h"
#include "app/LocaleNotifier.h"
#include "app/prefs/PreferenceKeys.h"
#include "areas/auth/widgets/AuthFormCard.h"
#include "areas/auth/widgets/AuthLayout.h"
#include "areas/auth/widgets/AuthTopBar.h"
#include "areas/auth/widgets/BrandPanel.h"
#include "areas/auth/widgets/ElidedLabel.h"
#include "areas/auth/widgets/LoginStatBadge.h"
#include "areas/auth/widgets/SignInForm.h"
#include "areas/update/widgets/UpdateBanner.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LanguagePickerChip.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace {

// The sign-in page of "/" in its frame, over a root scope of the console.
class Frame
{
public:
    explicit Frame(ServiceDouble& service, AppLocale locale = AppLocale::en)
        : m_scope(service.start())
    {
        m_scope->notifier(localeProvider).setLocale(locale);
        form = new SignInForm(*m_scope);
        screen = std::make_unique<AuthScreen>(*m_scope, form);
    }

    ProviderScope& scope() { return *m_scope; }

    void showAt(int width, int height)
    {
        screen->resize(width, height);
        screen->show();
        settle();
    }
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
        return QRect(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size());
    }
    BrandPanel* panel() const { return screen->content()->brandPanel(); }
    AuthFormCard* card() const { return screen->content()->formCard(); }

    SignInForm* form;
    std::unique_ptr<AuthScreen> screen;

private:
    std::unique_ptr<ProviderScope> m_scope;
};

// AppIcon has no meta-object of its own, so findChild cannot tell it from other widgets.
AppIcon* iconIn(QWidget* parent)
{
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
            QCOMPARE(card.left() - brand.right() - 1, 64);
            QVERIFY(brand.top() < card.bottom() && card.top() < brand.bottom());
            QCOMPARE(brand.left(), 80);
        } else {
            QCOMPARE(brand.top() - card.bottom() - 1, 48);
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
        if (!glows) {
            QCOMPARE(right, ground);
            return;
        }
        QVERIFY2(right != ground, qPrintable(right.name()));
        const QColor accent = QColor::fromRgba(accentColour());
        const double share = 0.04 * (x + 0.5 - width / 2) / (width - width / 2);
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
        QVERIFY(chip->isMenuOpen());
        const QColor accent = QColor::fromRgba(accentColour());
        for (AppLocale locale : {AppLocale::ru, AppLocale::kk, AppLocale::en}) {
            Surface* entry = chip->menuEntry(locale);
            QVERIFY(entry);
            auto* label = entry->findChild<QLabel*>();
            QCOMPARE(label->text(), localeLabel(locale));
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

        QTest::mouseClick(chip, Qt::LeftButton);
        QTest::mouseClick(chip->menuEntry(AppLocale::ru), Qt::LeftButton);
        QCOMPARE(frame.scope().read(localeProvider), AppLocale::ru);
        QCOMPARE(currentTexts().locale(), AppLocale::ru);
        QCOMPARE(service.preferences()->getString(prefkeys::locale), std::optional<QString>("ru"));
        QCOMPARE(chip->codeText(), QString("RU"));
        QVERIFY(!chip->isMenuOpen());
    }
};

ZT_WIDGET_TEST_MAIN(AuthScreenTest)
#include "AuthScreenTest.moc"
