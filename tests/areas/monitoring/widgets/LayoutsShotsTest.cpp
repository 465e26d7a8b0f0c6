// The layouts tab of a demo incident's object and the preview of one of its photos, in Russian,
// Kazakh and English, at 1280×800 and in the smallest window the console allows. Each shot is
// checked to fit. With SHOTS naming a folder, each is also written there as
// layouts-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/monitoring/tests_areas_monitoring_widgets
//       LayoutsShotsTest
#include "app/UiChoicesNotifier.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/widgets/GalleryPhotoDialog.h"
#include "areas/monitoring/widgets/GalleryPhotoTile.h"
#include "areas/monitoring/widgets/IncidentDetailsPanel.h"
#include "areas/monitoring/widgets/IncidentLayoutsGallery.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/PhotoThumbnail.h"
#include "devserver/DemoIncidents.h"
#include "devserver/DemoObjectPhotos.h"
#include "l10n/AppTexts.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

// Each row gets a frame of its own, so no choice, server or window is carried from one shot to the
// next. A failed check returns early, and the frame's destructor still puts the Russian texts
// back.
class LayoutsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTab_data() { addShotRowsNamed({"tab", "preview"}); }
    void theTab()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        MonitoringFrame f;
        paintAsPage(f.window);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // Stored before the panel is built, so that the panel opens on the layouts tab; the
        // gallery and its thumbnails are looked for right after.
        f.scope->notifier(uiChoicesProvider)
            .setUiChoice(IncidentDetailsPanel::choiceKey, QString("scheme"));
        const QList<QJsonObject> incidents =
            f.double_.service().area<dev::DemoIncidents>().newIncidents();
        QVERIFY(!incidents.isEmpty());
        // The port belongs to the server this frame has just started, so the demo incident is tied
        // to it here, in the row, and not prepared ahead.
        const QJsonObject served =
            dev::DemoObjectPhotos::withServedPort(incidents.first(), f.double_.server().port())
                .toObject();
        auto* panel = f.show(new IncidentDetailsPanel(*f.scope, Incident::fromJson(served)));
        f.window.resize(size);
        f.window.show();
        IncidentLayoutsGallery* gallery = panel->layoutsTab();
        QVERIFY(gallery);
        // none_of holds for an empty list, so without the first condition the wait could end
        // before a single thumbnail exists. Any state but loading ends it: it shows that the
        // gallery has settled, not that the pictures arrived.
        QVERIFY(awaitUntil([&] {
            const QList<PhotoThumbnail*> shown = gallery->thumbnails();
            return !shown.isEmpty() &&
                   std::none_of(shown.cbegin(), shown.cend(), [](PhotoThumbnail* t) {
                       return t->showing() == PhotoThumbnail::Showing::loading;
                   });
        }));
        QWidget* checked = gallery;
        if (what == QLatin1String("preview")) {
            // The dialog is looked up by its object name as soon as the press returns. The cast
            // gives null both when nothing is found and when the name belongs to another class,
            // and the check stops either.
            gallery->tiles().first()->press();
            auto* dialog = dynamic_cast<GalleryPhotoDialog*>(
                f.window.findChild<QWidget*>(QStringLiteral("galleryPhotoDialog")));
            QVERIFY(dialog);
            QVERIFY(awaitUntil([&] {
                return dialog->thumbnail()->showing() != PhotoThumbnail::Showing::loading;
            }));
            // The photo is enlarged to one and a half times before the check, so the close button
            // has to stay inside the window beside a scaled picture.
            dialog->setScale(1.5);
            checked = dialog->closeButton();
        }
        QTest::qWait(100);
        setCurrentTexts(AppTextsRu);
        // The window's layout does not let it be smaller than its contents' minimum, so contents
        // too large for the smallest size would make the window grow and fail here.
        QCOMPARE(f.window.size(), size);
        QVERIFY(fitsIn(*panel, f.window));
        QVERIFY(fitsIn(*checked, f.window));
        QVERIFY(
            saveShot(f.window, QStringLiteral("layouts-") + what + u'-' + variant + u'-' + lang));
    }
};

ZT_WIDGET_TEST_MAIN(LayoutsShotsTest)
#include "LayoutsShotsTest.moc"
