// The objects section of a personal account on the double's demo facilities: the "Spaces" panel
// with online, offline, armed, night-mode, alarm, fire and unknown tiles, pictures and
// placeholders; its error and its empty state; a device's and a virtual object's card. In
// Russian, Kazakh and English, at 1280×800 and in the smallest window the console allows; each
// shot is checked to fit. With SHOTS naming a folder, each is also written there as
// my-facilities-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       MyFacilitiesShotsTest
#include "app/LocaleNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/objects/facilities/MyFacilitiesNotifier.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/card/ObjectCardHeader.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/facilities/FacilityIcon.h"
#include "areas/objects/widgets/facilities/FacilityPanelMessage.h"
#include "areas/objects/widgets/facilities/FacilityTile.h"
#include "areas/objects/widgets/facilities/HubObjectGrid.h"
#include "areas/objects/widgets/facilities/MyFacilitiesPage.h"
#include "areas/objects/widgets/facilities/SpacesPanelHeader.h"
#include "devserver/DemoPersonalFacilities.h"
#include "kit/widgets/ApiImage.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeWindowManager.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

#include <memory>

using namespace zt;
using namespace zt::testing;
using dev::DemoPersonalFacilities;

namespace facilitiesshots {

// What a shot shows: the panel as the demo lists it, refused, empty, or a facility's card.
struct FacilitiesShot
{
    // Selects the setup as well as naming the picture: theSpaces() compares it with "empty",
    // "error" and "spaces", so renaming a shot here changes what it shows.
    const char* name;
    const char* hubId;
    // A negative number means no partition, so the place is the device itself.
    int partition;
};

const FacilitiesShot kShots[] = {
    {"spaces", "", -1},          {"error", "", -1},           {"empty", "", -1},
    {"card-device", "n-20", -1}, {"card-virtual", "n-20", 2},
};

} // namespace facilitiesshots

using namespace facilitiesshots;

// All shots share one signed-in session, which saves a sign-in per row. In return, every row has
// to set the demo data, the refusal and the language for itself.
class MyFacilitiesShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        auto window = std::make_shared<FakeWindowManager>();
        window->visible = true;
        m_session = std::make_unique<SignedIn>(
            SignedInOptions{.login = kPersonalAccount,
                            .overrides = {windowManagerProvider.overrideWithValue(window)}});
        QVERIFY(awaitUntil([&] { return !m_session->scope->read(myFacilitiesProvider).loading; }));
        // The demo's own lists are kept because the "empty" shot overwrites them, and the rows
        // after it need them back.
        m_devices = demo().devices();
        m_virtualObjects = demo().virtualObjects();
    }
    void cleanupTestCase() { m_session.reset(); }

    void theSpaces_data()
    {
        // One row for each shot in each language and window size; the row carries the shot's
        // index, which theSpaces() looks up in kShots.
        addShotRowsIndexed(0, int(std::size(kShots)), [](int shot) { return kShots[shot].name; });
    }
    void theSpaces()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const FacilitiesShot& what = kShots[shot];
        const QString name = QString::fromLatin1(what.name);
        // The language is set before the section is built, so that its widgets take their texts
        // from it.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // Lists and refusal are set on every row, also to their normal values. This undoes what an
        // "empty" or "error" row left behind, so rows can run in any order or alone.
        demo().setFacilities(name == "empty" ? QJsonArray() : m_devices,
                             name == "empty" ? QJsonArray() : m_virtualObjects);
        demo().setRefusal(name == "error"
                              ? std::optional(DemoPersonalFacilities::refusal(403, 403, "denied"))
                              : std::nullopt);
        // The notifier outlives the row and still holds the previous row's result, so it has to
        // load again before the page is built.
        QVERIFY(await(m_session->scope->notifier(myFacilitiesProvider).load()));

        QWidget window;
        paintAsPage(window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        // Looks at the first character, so hubId may be empty but must not be a null pointer.
        const std::optional<QString> hubId =
            *what.hubId ? std::optional(QString::fromLatin1(what.hubId)) : std::nullopt;
        // The window is the parent and lives on the stack, so the section is destroyed at the end
        // of the row, before the session whose scope it uses.
        auto* section = new ObjectsSectionPage(
            *m_session->scope, hubId,
            what.partition < 0 ? std::nullopt : std::optional(what.partition), &window);
        column->addWidget(section);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        MyFacilitiesPage* page = section->facilities();
        QVERIFY(page);
        if (hubId) {
            QVERIFY(page->cardView());
            QVERIFY(fitsIn(*page->cardView()->header(), window));
        } else {
            QVERIFY(page->panel());
            QVERIFY(fitsIn(*page->header(), window));
            QVERIFY(fitsIn(*page->panel(), window));
            if (name == "spaces") {
                QVERIFY(page->grid());
                // Pictures arrive after the tiles, and a shot taken too early would catch them
                // half loaded. Tiles without an address are skipped, as they show their
                // placeholder.
                for (FacilityTile* tile : page->grid()->tiles()) {
                    ApiImage* image = tile->icon()->image();
                    if (!image->url().isEmpty())
                        QVERIFY(awaitUntil([&] { return !image->isLoading(); }));
                }
            } else {
                QVERIFY(page->message());
            }
        }
        // Gives outstanding layout and painting a little time before the window is captured.
        QTest::qWait(100);
        // Restored ahead of the last two checks, because a failing check returns from the function
        // at once.
        setCurrentTexts(AppTextsRu);
        // A layout on a top-level window enforces its minimum size, so content too large for the
        // requested size would make the window grow and fail here.
        QCOMPARE(window.size(), size);
        QVERIFY(saveShot(window,
                         QStringLiteral("my-facilities-") + name + u'-' + variant + u'-' + lang));
    }

private:
    // The reference belongs to the session's service, so it can be used from initTestCase() until
    // cleanupTestCase() resets the session.
    DemoPersonalFacilities& demo()
    {
        return m_session->service.service().area<DemoPersonalFacilities>();
    }

    std::unique_ptr<SignedIn> m_session;
    QJsonArray m_devices;
    QJsonArray m_virtualObjects;
};

ZT_WIDGET_TEST_MAIN(MyFacilitiesShotsTest)
#include "MyFacilitiesShotsTest.moc"
