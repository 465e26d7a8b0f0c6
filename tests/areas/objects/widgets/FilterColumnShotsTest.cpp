// The filter column of the objects page: for an owner, with "Trash", "REFRESH LIST" and
// "RESET FILTERS", as it opens and scrolled to its end, and for an installer-only account, with
// its three filters and no buttons; in Russian, Kazakh and English, at 1280×800 and in the
// smallest window the console allows. Each shot is checked: the column lies inside the window,
// and at its end the buttons are wholly in view. With SHOTS naming a folder, each is also
// written there as filters-<variant>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       FilterColumnShotsTest
#include "ObjectsPageAccounts.h"
#include "api/access/Privileges.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/ObjectsSidePanel.h"
#include "areas/objects/widgets/list/ObjectFilterTab.h"
#include "areas/objects/widgets/list/SidebarActionButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>

using namespace zt;
using namespace zt::testing;
using namespace zt::testing::objectspage;

namespace filtershots {

// The widget lies whole inside what its window shows of it.
bool whollyInView(const QWidget& widget)
{
    return widget.isVisible() && widget.visibleRegion().boundingRect() == widget.rect();
}

} // namespace filtershots

using namespace filtershots;

class FilterColumnShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theColumn_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("sizeName");
        const std::pair<QString, QString> variants[] = {
            {"owner", kExporter}, {"owner-end", kExporter}, {"installer", kTestInstaller}};
        // The smallest window the console allows on a 1366×768 display is 70 % of it.
        for (const auto& [size, sizeName] : {std::pair{QSize(1280, 800), QString("1280")},
                                             std::pair{QSize(956, 538), QString("smallest")}}) {
            for (const auto& [variant, login] : variants) {
                for (const auto& [locale, lang] : {std::pair{AppLocale::ru, QString("ru")},
                                                   std::pair{AppLocale::kk, QString("kk")},
                                                   std::pair{AppLocale::en, QString("en")}})
                    QTest::addRow("%s %s %s", qPrintable(variant), qPrintable(sizeName),
                                  qPrintable(lang))
                        << variant << login << int(locale) << lang << size << sizeName;
            }
        }
    }
    void theColumn()
    {
        QFETCH(QString, variant);
        QFETCH(QString, login);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        QFETCH(QString, sizeName);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn session(pageOptions(login, 340));
        QVERIFY(awaitUntil([&] { return session.scope->read(privilegesProvider).loaded; }));
        QWidget window;
        paintAsPage(window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* page = new ObjectsSectionPage(*session.scope, std::nullopt, std::nullopt, &window);
        column->addWidget(page);
        window.resize(size);
        window.show();
        QVERIFY(awaitUntil([&] {
            const ObjectsListState& state = session.scope->read(objectsListProvider);
            return !state.loading && !state.items.isEmpty();
        }));
        QTest::qWait(50);
        ObjectsSidePanel* panel = page->sidePanel();
        QVERIFY(panel);
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*panel, window));
        QCOMPARE(panel->width(), ObjectsSidePanel::panelWidth);
        const bool installer = variant == "installer";
        QCOMPARE(panel->filterTabs().size(), installer ? 3 : 12);
        QCOMPARE(panel->refreshButton() == nullptr, installer);
        QCOMPARE(panel->resetButton() == nullptr, installer);
        QCOMPARE(panel->trashTab() == nullptr, installer);
        // The first filter opens the column, in view.
        QVERIFY(whollyInView(*panel->filterTabs().first()));
        if (installer) {
            for (ObjectFilterTab* tab : panel->filterTabs())
                QVERIFY(whollyInView(*tab));
        }
        if (variant == "owner-end") {
            auto* scroll = panel->findChild<QScrollArea*>();
            QVERIFY(scroll);
            scroll->ensureWidgetVisible(panel->resetButton(), 0, 8);
            QTest::qWait(20);
            QVERIFY(whollyInView(*panel->trashTab()));
            QVERIFY(whollyInView(*panel->refreshButton()));
            QVERIFY(whollyInView(*panel->resetButton()));
        }
        const QPixmap shot = window.grab();
        setCurrentTexts(AppTextsRu);
        QVERIFY(saveShot(shot, QStringLiteral("filters-%1-%2-%3").arg(variant, sizeName, lang)));
    }
};

ZT_WIDGET_TEST_MAIN(FilterColumnShotsTest)

#include "FilterColumnShotsTest.moc"
