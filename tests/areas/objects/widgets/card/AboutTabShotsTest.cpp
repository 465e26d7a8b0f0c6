// The about tab in the object card on the double's demo objects: a hub with its contact persons
// and panels, a device object, a virtual object and a hub as a read-only operator sees it, and
// the "Edit object" form over a hub's card, the tab also seen scrolled to its end, in Russian,
// Kazakh and English, at 1280×800 and in the smallest window the console allows. Each shot is
// checked to fit. With SHOTS naming a folder, each is also written there as
// about-tab-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       AboutTabShotsTest
#include "app/UiChoicesNotifier.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/EditObjectDialog.h"
#include "areas/objects/widgets/card/ObjectAboutTab.h"
#include "areas/objects/widgets/card/ObjectActionLink.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/card/ObjectInfoTile.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <map>
#include <memory>

using namespace zt;
using namespace zt::testing;

namespace aboutshots {

struct AboutShot
{
    const char* name;
    const char* id;
    const QString* login;
    // Opens the quick edit form over the card.
    bool editing;
    // Scrolled to the tab's end: the links, a hub's panels and the contact persons.
    bool atEnd;
};

const AboutShot kAboutShots[] = {
    {"hub", "h-10", &kOperator, false, false},
    {"hub-end", "h-10", &kOperator, false, true},
    {"noda", "n-20", &kOperator, false, true},
    {"virtual", "v-21", &kOperator, false, true},
    {"readonly-hub", "h-10", &kReadonlyOperator, false, true},
    {"edit-dialog", "h-10", &kOperator, true, false},
};

} // namespace aboutshots

using namespace aboutshots;

class AboutTabShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        for (const QString* login : {&kOperator, &kReadonlyOperator}) {
            auto session = std::make_unique<SignedIn>(SignedInOptions{.login = *login});
            QVERIFY(await(session->scope->notifier(objectsListProvider).loadObjectsList()));
            m_sessions.emplace(*login, std::move(session));
        }
    }
    void cleanupTestCase() { m_sessions.clear(); }

    void theTab_data()
    {
        addShotRowsIndexed(0, int(std::size(kAboutShots)),
                           [](int shot) { return kAboutShots[shot].name; });
    }
    void theTab()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const AboutShot& what = kAboutShots[shot];
        QWidget window;
        paintAsPage(window);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn& session = *m_sessions.at(*what.login);
        std::optional<MonitoredObject> object;
        for (const MonitoredObject& item : session.scope->read(objectsListProvider).items) {
            if (item.id == QLatin1String(what.id))
                object = item;
        }
        QVERIFY(object);
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        int position = -1;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::about)
                position = i;
        }
        QVERIFY(position >= 0);
        chooseObjectCardTab(session.scope->notifier(uiChoicesProvider), object->id, position);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new ObjectCardView(
            *session.scope, *object, [] {}, &window);
        column->addWidget(card);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        auto* tab = dynamic_cast<ObjectAboutTab*>(card->content());
        QVERIFY(tab);
        if (what.atEnd) {
            auto* scroll = tab->findChild<QScrollArea*>(QStringLiteral("objectAboutScroll"));
            QVERIFY(scroll);
            QScrollBar* bar = scroll->verticalScrollBar();
            // The tab's height settles once laid out; a tab that fits does not scroll.
            QTest::qWait(50);
            bar->setValue(bar->maximum());
        }
        EditObjectDialog* dialog = nullptr;
        if (what.editing) {
            tab->editLink()->press();
            QVERIFY(awaitUntil([&] {
                dialog = dynamic_cast<EditObjectDialog*>(
                    window.findChild<QWidget*>(QStringLiteral("editObjectDialog")));
                return dialog != nullptr;
            }));
        }
        QTest::qWait(100);
        setCurrentTexts(AppTextsRu);
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*tab, window));
        for (ObjectInfoTile* tile : tab->tiles())
            QVERIFY(tile->width() <= ObjectAboutTab::kMaxWidth);
        if (dialog) {
            QVERIFY(fitsIn(*dialog->card(), window));
            QVERIFY(fitsIn(*dialog->saveButton(), window));
            QVERIFY(fitsIn(*dialog->cancelButton(), window));
        }
        QVERIFY(saveShot(window,
                         QStringLiteral("about-tab-") + what.name + u'-' + variant + u'-' + lang));
        if (dialog)
            dialog->cancelButton()->press();
    }

private:
    std::map<QString, std::unique_ptr<SignedIn>> m_sessions;
};

ZT_WIDGET_TEST_MAIN(AboutTabShotsTest)
#include "AboutTabShotsTest.moc"
