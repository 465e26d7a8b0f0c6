// The narrow list beside the object card on a long list of the test's own objects (an unnamed
// one and offline ones among them), the third object shown; in Russian, Kazakh and English, at
// 1280×800 and in the smallest window the console allows. Each shot is checked to fit: the
// pane and its buttons lie inside the window. With SHOTS naming a folder, each is also written
// there as objects-card-list-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       ObjectCardPageShotsTest
#include "../ObjectsPageAccounts.h"
#include "api/access/Privileges.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/cardpage/ObjectCardListPane.h"
#include "areas/objects/widgets/cardpage/ObjectCardPage.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;
using namespace zt::testing::objectspage;

class ObjectCardPageShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theListBesideTheCard_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theListBesideTheCard()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn session(pageOptions(kOperator, 340));
        QVERIFY(await(session.scope->notifier(objectsListProvider).loadObjectsList()));
        const ObjectsListState& state = session.scope->read(objectsListProvider);
        QVERIFY(state.items.size() > 5);
        session.scope->notifier(objectsListProvider).selectObject(state.items.at(2));

        QWidget window;
        paintAsPage(window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* page = new ObjectsSectionPage(*session.scope, std::nullopt, std::nullopt, &window);
        column->addWidget(page);
        window.resize(size);
        window.show();
        QTest::qWait(50);
        QCOMPARE(window.size(), size);
        ObjectCardListPane* pane = page->cardPage()->listPane();
        QVERIFY(pane && pane->isVisible());
        QVERIFY(page->cardPage()->cardView()->isVisible());
        QVERIFY(fitsIn(*pane, window));
        QVERIFY(fitsIn(*pane->backButton(), window));
        QVERIFY(fitsIn(*pane->refreshButton(), window));
        QVERIFY(fitsIn(*page->cardPage()->cardView(), window));
        const QPixmap shot = window.grab();
        setCurrentTexts(AppTextsRu);
        QVERIFY(saveShot(shot, QStringLiteral("objects-card-list-%1-%2").arg(variant, lang)));
    }
};

ZT_WIDGET_TEST_MAIN(ObjectCardPageShotsTest)
#include "ObjectCardPageShotsTest.moc"
