/*
 * Opens the photo viewer over a window and checks its zoom, panning, title and type. Zoom changes
 * end up in the transform of the picture area, and the percentage and the buttons are expected to
 * follow it. The tests call the viewer's methods directly and delete the viewer themselves while
 * the window and the session are still alive.
 */
#include "areas/objects/widgets/photos/PhotoViewer.h"

#include "app/LocaleNotifier.h"
#include "areas/objects/widgets/tiles/PhotoImage.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QGraphicsView>

using namespace zt;
using namespace zt::testing;

namespace photoviewer {

// The window is sized and shown before the viewer opens over it, and the texts are English because
// the tests compare words.
struct ViewerFrame : SignedIn
{
    explicit ViewerFrame(const QJsonObject& photo)
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        window.resize(1280, 800);
        window.show();
        viewer = showPhotoViewer(&window, *scope, photo);
    }
    ~ViewerFrame() { setCurrentTexts(AppTextsRu); }

    QWidget window;
    PhotoViewer* viewer = nullptr;
};

const QJsonObject kPlan{
    {"url", "/files/object-photos/bank-scheme.png"}, {"type", "scheme"}, {"name", "Plan"}};

} // namespace photoviewer

using namespace photoviewer;

class PhotoViewerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The buttons step by a half within 1..6; the shown zoom is the transform's own scale.
    void zoomsWithinItsBounds_data()
    {
        // A step of 0 stands for a toggle; any other number is added to the zoom reached so far.
        QTest::addColumn<QList<double>>("steps");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("outEnabled");
        QTest::addColumn<bool>("inEnabled");
        QTest::newRow("at first") << QList<double>{} << "100%" << false << true;
        QTest::newRow("in once") << QList<double>{0.5} << "150%" << true << true;
        // A toggle goes from 1 to 2.5, and a second one goes back to 1.
        QTest::newRow("toggled") << QList<double>{0} << "250%" << true << true;
        QTest::newRow("toggled back") << QList<double>{0, 0} << "100%" << false << true;
        // Eleven half steps from 1 would give 6.5, so the last one is cut to 6 and zooming in is
        // switched off.
        QTest::newRow("past the top")
            << QList<double>{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5} << "600%"
            << true << false;
        // The steps give 1.5, then 1, then 0.5, which is raised to 1 again.
        QTest::newRow("below the floor")
            << QList<double>{0.5, -0.5, -0.5} << "100%" << false << true;
    }
    void zoomsWithinItsBounds()
    {
        QFETCH(QList<double>, steps);
        QFETCH(QString, percent);
        QFETCH(bool, outEnabled);
        QFETCH(bool, inEnabled);
        ViewerFrame f(kPlan);
        QVERIFY(f.viewer);
        for (double step : steps) {
            if (step == 0)
                f.viewer->toggleZoom();
            else
                f.viewer->setScale(f.viewer->zoom() + step);
        }
        QCOMPARE(f.viewer->percentText(), percent);
        QCOMPARE(f.viewer->zoomOutButton()->isEnabled(), outEnabled);
        // The button for the original size shares the expectation of the zoom-out button, as
        // neither has anything to do at 100%.
        QCOMPARE(f.viewer->originalButton()->isEnabled(), outEnabled);
        QCOMPARE(f.viewer->zoomInButton()->isEnabled(), inEnabled);
        QCOMPARE(PhotoViewer::axisScale(f.viewer->area()->transform()), f.viewer->zoom());
        delete f.viewer;
    }

    // The centre of the area stays in place whatever the zoom.
    void theCentreStaysPut()
    {
        ViewerFrame f(kPlan);
        f.viewer->setScale(2.5);
        const QGraphicsView* area = f.viewer->area();
        // An area that isn't visible may have no real size yet, so the centre is then taken from
        // the viewer's fixed dimensions.
        const bool laidOut = area->isVisible();
        const double w = laidOut ? area->width() : PhotoViewer::contentWidth;
        const QPointF centre(w / 2, (laidOut ? area->height() : PhotoViewer::areaHeight) / 2.0);
        // Scaling alone would move the centre, so the transform has to shift back as well. With a
        // centre at x = 400 and a zoom of 2.5, the point would go to 1000, and a shift of -600
        // returns it to 400.
        QCOMPARE(f.viewer->transform().map(centre), centre);
        f.viewer->setScale(1);
        // At a zoom of 1 no shift may be left over either.
        QVERIFY(f.viewer->transform().isIdentity());
        delete f.viewer;
    }

    // Pointer zoom moves the shown zoom too, since it is read from the transform.
    void theWheelIsReadBack()
    {
        ViewerFrame f(kPlan);
        f.viewer->wheelZoom(240);
        QCOMPARE(f.viewer->percentText(), QStringLiteral("150%"));
        // Panning changes the shift of the transform and not its scale, so the percentage has to
        // stay.
        f.viewer->pan({30, -10});
        QCOMPARE(f.viewer->percentText(), QStringLiteral("150%"));
        delete f.viewer;
    }

    void titlesAndTypes_data()
    {
        QTest::addColumn<QJsonObject>("photo");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("type");
        // Tells whether there is a picture area, and with it whether there is a zoom button.
        QTest::addColumn<bool>("area");
        QTest::newRow("named layout") << kPlan << "Plan"
                                      << "Type: Layout" << true;
        // A missing name falls back to the general heading and a missing type to a dash.
        QTest::newRow("no name, no type") << QJsonObject{{"url", "a.png"}} << "Photos"
                                          << "Type: —" << true;
        // An address of spaces counts as none. The name comes back with its markup characters
        // unchanged, and ROOM is shown as Other.
        QTest::newRow("no address: no area, no zoom")
            << QJsonObject{{"url", "  "}, {"type", "ROOM"}, {"name", "<b>x</b>"}} << "<b>x</b>"
            << "Type: Other" << false;
    }
    void titlesAndTypes()
    {
        QFETCH(QJsonObject, photo);
        QFETCH(QString, title);
        QFETCH(QString, type);
        QFETCH(bool, area);
        ViewerFrame f(photo);
        QCOMPARE(f.viewer->title(), title);
        QCOMPARE(f.viewer->typeText(), type);
        QCOMPARE(f.viewer->area() != nullptr, area);
        QCOMPARE(f.viewer->zoomInButton() != nullptr, area);
        delete f.viewer;
    }
};

ZT_WIDGET_TEST_MAIN(PhotoViewerTest)
#include "PhotoViewerTest.moc"
