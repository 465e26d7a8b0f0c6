// The object card's Photos tab on the double's pharmacy device: the tab with its chips, the add
// dialog showing an error, and the viewer at 250 %, in Russian, Kazakh and English, at 1280×800
// and in the smallest window the console allows. Each shot is checked to fit. With SHOTS naming
// a folder, each is also written there as photos-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets PhotosShotsTest
#include "app/UiChoicesNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/devices/widgets/PhotoCategoryChip.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/photos/ObjectPhotosPanel.h"
#include "areas/objects/widgets/photos/PhotoViewer.h"
#include "areas/objects/widgets/tiles/ObjectPhotoTile.h"
#include "areas/objects/widgets/tiles/PhotoImage.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeFileOpenDialog.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

#include <memory>

using namespace zt;
using namespace zt::testing;

// The rows share one signed-in session, made once in initTestCase, while each row builds its own
// window and card. The tab choice is kept in that shared session, so a row sets it anew and does
// not lean on what an earlier row left there.
class PhotosShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Overriding the provider puts the fake in place of the file dialog, so a row that starts
        // an upload does not depend on a system window.
        m_session = std::make_unique<SignedIn>(
            SignedInOptions{.overrides = {fileOpenDialogProvider.overrideWithValue(
                                std::make_shared<FakeFileOpenDialog>())}});
        QVERIFY(await(m_session->scope->notifier(objectsListProvider).loadObjectsList()));
    }
    // Reset here and not left to the member's destructor, so the session ends while the test run
    // is still going on.
    void cleanupTestCase() { m_session.reset(); }

    void theTab_data() { addShotRowsNamed({"tab", "add-dialog", "viewer"}); }
    void theTab()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        QWidget window;
        paintAsPage(window);
        // The language is set before the card is built, so its widgets take their first texts from
        // it. The row carries the locale as a plain int, hence the cast.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        std::optional<MonitoredObject> object;
        for (const MonitoredObject& item : m_session->scope->read(objectsListProvider).items) {
            if (item.id == QLatin1String("n-20"))
                object = item;
        }
        QVERIFY(object);
        // chooseObjectCardTab takes a position among the visible tabs, and that depends on the
        // object's type, so the position is looked up by kind. It counts from zero and stays -1
        // when there is no Photos tab.
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        int position = -1;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::photos)
                position = i;
        }
        QVERIFY(position >= 0);
        // Chosen before the card exists, so the card opens on Photos and its content can be cast
        // to the photos panel below.
        chooseObjectCardTab(m_session->scope->notifier(uiChoicesProvider), object->id, position);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new ObjectCardView(
            *m_session->scope, *object, [] {}, &window);
        column->addWidget(card);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        auto* panel = dynamic_cast<ObjectPhotosPanel*>(card->content());
        QVERIFY(panel);
        QTest::qWait(1);
        // Not loading is not enough by itself, as a panel that has not begun to load would pass
        // too; the tiles must be there as well.
        QVERIFY(awaitUntil([&] { return !panel->isLoading() && !panel->tiles().isEmpty(); }));
        // Both folds have photos: "All", "Layout" and "Other".
        QCOMPARE(panel->chips().size(), 3);
        // Waits until no tile's picture is still loading. A tile without an image, or one whose
        // loading ended in some other state, does not hold the shot up.
        QVERIFY(awaitUntil([&] {
            for (ObjectPhotoTile* tile : panel->tiles()) {
                if (tile->image() && tile->image()->showing() == PhotoImage::Showing::loading)
                    return false;
            }
            return true;
        }));
        // The widget that must fit the window besides the panel itself; each branch picks the one
        // that belongs to its picture.
        QWidget* checked = nullptr;
        if (what == QLatin1String("add-dialog")) {
            // The dialog is saved with nothing filled in, which is what brings up the error. The
            // save button doubles as the widget checked for fitting.
            panel->upload();
            QWidget* dialog = nullptr;
            QVERIFY(awaitUntil([&] {
                dialog = window.findChild<QWidget*>(QStringLiteral("addPhotoDialog"));
                return dialog != nullptr;
            }));
            auto* save = dynamic_cast<Surface*>(dialog->findChild<QWidget*>("addPhotoSave"));
            QVERIFY(save);
            save->press();
            checked = save;
        } else if (what == QLatin1String("viewer")) {
            panel->tiles().first()->press();
            PhotoViewer* viewer = nullptr;
            QVERIFY(awaitUntil([&] {
                viewer = dynamic_cast<PhotoViewer*>(
                    window.findChild<QWidget*>(QStringLiteral("photoViewer")));
                return viewer != nullptr;
            }));
            QTest::qWait(50);
            // The scale is a factor, so 2.5 reads as "250%". The picture is waited for again
            // afterwards, so the shot does not catch it loading.
            viewer->setScale(2.5);
            QCOMPARE(viewer->percentText(), QString("250%"));
            QVERIFY(awaitUntil(
                [&] { return viewer->image()->showing() != PhotoImage::Showing::loading; }));
            checked = viewer->findChild<QWidget*>(QStringLiteral("photoViewerClose"));
        } else {
            checked = panel->addButton();
        }
        QTest::qWait(100);
        // A failed check returns from the function at once, so the Russian texts are put back
        // before the checks and not after them.
        setCurrentTexts(AppTextsRu);
        // A layout whose minimum is larger than the requested size makes a top-level window grow,
        // and then everything would seem to fit. Comparing the size first rules that out.
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*panel, window));
        QVERIFY(checked);
        QVERIFY(fitsIn(*checked, window));
        QVERIFY(saveShot(window, QStringLiteral("photos-") + what + u'-' + variant + u'-' + lang));
    }

private:
    std::unique_ptr<SignedIn> m_session;
};

ZT_TEST_MAIN(PhotosShotsTest)

#include "PhotosShotsTest.moc"
