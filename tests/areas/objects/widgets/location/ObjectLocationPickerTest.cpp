/*
 * Tests the location picker by itself, over an empty window and a provider scope whose clock and
 * location service are fakes. A frame opens the picker with an address and perhaps a place; the
 * test then acts through taps, keys, buttons, the fake's answers or the clock. The results are
 * read from the picker's state, the map's camera and the future that finishes on close. A lookup
 * starts after the first frame and just when no place was given, so a test that needs a failure
 * sets it up before opening.
 */
#include "areas/objects/widgets/location/ObjectLocationPicker.h"
#include "app/platform/PlatformProviders.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/map/KnownCities.h"
#include "kit/map/MapTileSource.h"
#include "kit/map/MapView.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"
#include "support/FakeGeolocation.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

using namespace zt;
using namespace zt::testing;

namespace location_picker_test {

// The same place as the city Астана in the known list, which is how tests recognise that the
// marker still stands on that city.
const GeoPosition astana{51.1694, 71.4491};
// Near Uralsk.
const GeoPosition found{51.2, 51.4};

// A window with the picker over it, its clock and the desktop's location service fakes, and
// no tile server: the map shows its grey ground.
struct PickerFrame
{
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<FakeGeolocation> geolocation = std::make_shared<FakeGeolocation>();
    // Declared before the window, so it is destroyed after it and outlives the widgets that were
    // given a reference to it.
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
    QFuture<std::optional<ObjectLocationResult>> answer;
    // Null once the picker is deleted; closed() uses it to tell a deleted picker from a hidden
    // one.
    QPointer<ObjectLocationPicker> picker;

    // Without a fix a lookup stays open until the test answers it or the fake clock reaches the
    // limit.
    explicit PickerFrame(std::optional<DeviceLocation> fix = DeviceLocation{found.latitude,
                                                                            found.longitude})
    {
        geolocation->fix = fix;
        auto tiles = std::make_shared<MapTileSource>(buildMapTileSource({}));
        tiles->urlTemplate = QString();
        tiles->cacheFolder = QString();
        scope = std::make_unique<ProviderScope>(
            QList<ProviderOverride>{mapTileSourceProvider.overrideWithValue(tiles),
                                    timeSourceProvider.overrideWithValue(time),
                                    geolocationProvider.overrideWithValue(geolocation)});
        // Set before a picker is opened; a test for another language replaces it between making
        // the frame and opening.
        setCurrentTexts(AppTextsEn);
        window.resize(1280, 800);
        window.show();
    }
    ~PickerFrame()
    {
        // Just the direct children are taken: each deletes its own children, so a list that
        // included grandchildren would delete them twice. It is done here, while the scope and the
        // fakes are still alive.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // Widgets that were closed with a delayed deletion are freed now, as no event loop runs
        // after the test to do it.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    // Opens the picker and lets its first frame be drawn and what follows it run.
    ObjectLocationPicker& open(const LocationPickerOpening& opening)
    {
        answer = ObjectLocationPicker::ask(&window, *scope, opening);
        // The picker is found by its object name, since ask() returns the future of the answer and
        // not the widget.
        picker =
            dynamic_cast<ObjectLocationPicker*>(window.findChild<QWidget*>("objectLocationPicker"));
        QApplication::processEvents();
        QApplication::processEvents();
        // The reference is good until the picker is deleted; after a close, ask closed() instead
        // of using it.
        return *picker;
    }
    // More than a question: it first carries out the delayed deletions, which processEvents leaves
    // waiting when no event loop is running, and then requires both that the widget is gone and
    // that the future has finished.
    bool closed()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return picker.isNull() && answer.isFinished();
    }
};

// Turns a table cell into an optional coordinate. The columns are plain doubles, so NaN stands for
// "no place given".
std::optional<double> given(double value)
{
    // NaN is not equal even to itself, so a comparison with == could not find it.
    return qIsNaN(value) ? std::nullopt : std::optional(value);
}

// Where the marker's lower tip stands on the map, in the map's pixels.
QPointF markerTip(ObjectLocationPicker& picker)
{
    // The tip is the middle of the lower edge: a pin 30 wide and 40 high has it at 15, 40, which
    // is then moved into the map's coordinates.
    QWidget* pin = picker.marker();
    return QPointF(pin->mapTo(picker.map(), QPoint(pin->width() / 2, pin->height())));
}

// Compares with a tolerance because these positions have been turned into pixels and back, which
// loses the last digits. A billionth of a degree is far below a pixel at the zooms used here.
bool near(const GeoPosition& a, const GeoPosition& b)
{
    return std::abs(a.latitude - b.latitude) < 1e-9 && std::abs(a.longitude - b.longitude) < 1e-9;
}

class ObjectLocationPickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePickerStarts_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("coordinates");
        QTest::addColumn<bool>("looksUp");
        const double none = qQNaN();
        // No city is named in the address here; Уральск is chosen because it lies nearest to 51.2,
        // 51.4.
        QTest::newRow("at the object's place, its nearest city, no lookup")
            << "Абая 10" << 51.2 << 51.4 << "Уральск"
            << "51.200000, 51.400000" << false;
        // "астана" in small letters inside a longer address still matches the city, and the marker
        // starts on that city's own coordinates.
        QTest::newRow("at the city the address names, in any case, and looks up")
            << "г. астана, пр. Абая 2" << none << none << "Астана"
            << "51.169400, 71.449100" << true;
        // "Abay 10" matches no city, so the first one of the list is taken.
        QTest::newRow("at the first city when the address names none")
            << "Abay 10" << none << none << "Алматы"
            << "43.238900, 76.889700" << true;
    }
    void thePickerStarts()
    {
        QFETCH(QString, address);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, city);
        QFETCH(QString, coordinates);
        QFETCH(bool, looksUp);
        // The lookup stays open, so that the start is seen as it is.
        PickerFrame frame(std::nullopt);
        ObjectLocationPicker& picker = frame.open({address, given(latitude), given(longitude)});
        QCOMPARE(picker.addressField()->toPlainText(), address);
        QCOMPARE(picker.cityBox()->currentText(), city);
        QCOMPARE(picker.coordinatesLine()->text(), coordinates);
        // The starting zoom is the same with or without a place of the object's own.
        QCOMPARE(picker.map()->camera().zoom, 15.0);
        QVERIFY(near(picker.map()->camera().centre, picker.state().position));
        const QPointF tip = markerTip(picker);
        const QPointF place = picker.map()->viewport().pointOf(picker.state().position);
        // The marker is a widget and stands on whole pixels, while the projection gives fractions,
        // so a difference of one pixel is allowed.
        QVERIFY(std::abs(tip.x() - place.x()) <= 1 && std::abs(tip.y() - place.y()) <= 1);
        // A place that is already known is not replaced by the computer's: the lookup runs just
        // for an object without one.
        QCOMPARE(frame.geolocation->asks.size(), looksUp ? 1 : 0);
        QCOMPARE(picker.myLocationSpinner()->isVisible(), looksUp);
        // The button and the spinner go together: while the spinner turns, no second lookup can be
        // started.
        QCOMPARE(picker.myLocationButton()->isEnabled(), !looksUp);
        QVERIFY(!picker.unavailableText()->isVisible());
        // Saving is never held back, not even while the computer is being located.
        QVERIFY(picker.saveButton()->isEnabled());
    }

    // City names are data, so the box shows them as they are stored whatever language the rest of
    // the picker uses.
    void theCityFieldListsTheCitiesAsStoredInEveryLanguage_data()
    {
        QTest::addColumn<int>("locale");
        QTest::newRow("ru") << int(AppLocale::ru);
        QTest::newRow("kk") << int(AppLocale::kk);
        QTest::newRow("en") << int(AppLocale::en);
    }
    void theCityFieldListsTheCitiesAsStoredInEveryLanguage()
    {
        QFETCH(int, locale);
        PickerFrame frame;
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        ObjectLocationPicker& picker = frame.open({"", 51.2, 51.4});
        QStringList shown;
        for (int i = 0; i < picker.cityBox()->count(); ++i)
            shown << picker.cityBox()->itemText(i);
        QStringList stored;
        for (const City& city : knownCities())
            stored << city.name;
        QCOMPARE(shown.size(), 20);
        // Compares the order too, which matters because other tests and the default city rely on
        // positions in this list.
        QCOMPARE(shown, stored);
    }

    void aFoundPositionMovesMarkerCityAndMap()
    {
        PickerFrame frame(std::nullopt);
        ObjectLocationPicker& picker = frame.open({"Астана", {}, {}});
        QVERIFY(picker.myLocationSpinner()->isVisible());
        frame.geolocation->answerPosition({found.latitude, found.longitude});
        // Compared exactly, as a found position is taken over without passing through pixels.
        QCOMPARE(picker.state().position, found);
        // The city follows the marker to the nearest one, so the city named in the address gives
        // way.
        QCOMPARE(picker.cityBox()->currentText(), QString("Уральск"));
        // Zoom 16, one step closer than at the start.
        QCOMPARE(picker.map()->camera(), (MapCamera{found, 16}));
        QCOMPARE(picker.coordinatesLine()->text(), QString("51.200000, 51.400000"));
        QVERIFY(!picker.myLocationSpinner()->isVisible());
        QVERIFY(picker.myLocationButton()->isEnabled());
        QVERIFY(!picker.unavailableText()->isVisible());
    }

    // Off, refused, failed, or silent for 8 s on the console's clock: the hint, and nothing
    // else moves; a city chosen then hides it and takes marker and map there at zoom 12.
    void aFailedLookupShowsTheHintUntilACityIsChosen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("service off") << "off";
        QTest::newRow("refused for good") << "refused";
        QTest::newRow("the desktop fails") << "fails";
        QTest::newRow("no answer within 8 s") << "silent";
    }
    void aFailedLookupShowsTheHintUntilACityIsChosen()
    {
        QFETCH(QString, how);
        PickerFrame frame(std::nullopt);
        // The failure has to be in place before open(), because the lookup begins inside it.
        frame.geolocation->serviceOn = how != "off";
        if (how == "refused")
            frame.geolocation->permission = LocationPermission::deniedForever;
        if (how == "fails")
            frame.geolocation->failure =
                GeolocationFailure(GeolocationFailure::Kind::failed, QStringLiteral("no fix"));
        ObjectLocationPicker& picker = frame.open({"Астана", {}, {}});
        // Taken after the failure has come, or, in the silent case, while the lookup still waits;
        // the camera must be the same at the end of either.
        const MapCamera camera = picker.map()->camera();
        if (how == "silent") {
            // One millisecond before the limit the picker is still waiting; the next one makes
            // 8000 and ends the lookup.
            frame.time->advanceMs(7999);
            QVERIFY(picker.myLocationSpinner()->isVisible());
            QVERIFY(!picker.unavailableText()->isVisible());
            frame.time->advanceMs(1);
        }
        QVERIFY(picker.unavailableText()->isVisible());
        QCOMPARE(picker.unavailableText()->text(), QString("Location unavailable — pick a city"));
        QVERIFY(!picker.myLocationSpinner()->isVisible());
        QVERIFY(picker.myLocationButton()->isEnabled());
        // Marker, city and map all stay where the address put them.
        QCOMPARE(picker.state().position, astana);
        QCOMPARE(picker.cityBox()->currentText(), QString("Астана"));
        QCOMPARE(picker.map()->camera(), camera);

        // From the keyboard: the next city of the list.
        picker.cityBox()->setFocus();
        // The box stands on Астана, the second city, so one step down reaches index 2.
        QTest::keyClick(picker.cityBox(), Qt::Key_Down);
        const City shymkent = knownCities().at(2);
        QCOMPARE(picker.cityBox()->currentText(), shymkent.name);
        QCOMPARE(picker.state().position, shymkent.position);
        // A chosen city is shown from further away, at zoom 12, than a found position at 16.
        QCOMPARE(picker.map()->camera(), (MapCamera{shymkent.position, 12}));
        QVERIFY(!picker.unavailableText()->isVisible());
        QCOMPARE(picker.coordinatesLine()->text(), QString("42.341700, 69.590100"));
    }

    void aTapMovesTheMarkerAndCentreBringsTheMapThere()
    {
        PickerFrame frame;
        ObjectLocationPicker& picker = frame.open({"", astana.latitude, astana.longitude});
        MapView* map = picker.map();
        const MapCamera camera = map->camera();
        // A point away from the centre, where the marker stands at first, so that a tap without
        // effect would be noticed.
        const QPoint at(map->width() / 4, map->height() / 3);
        // Worked out before the click, with the same camera; the camera check after the click
        // confirms that the map did not move in between.
        const GeoPosition tapped = map->viewport().positionAt(at);
        QTest::mouseClick(map, Qt::LeftButton, {}, at);
        QVERIFY(near(picker.state().position, tapped));
        QCOMPARE(map->camera(), camera);
        QCOMPARE(picker.coordinatesLine()->text(), coordinatesText(tapped));
        const QPointF tip = markerTip(picker);
        QVERIFY(std::abs(tip.x() - at.x()) <= 1 && std::abs(tip.y() - at.y()) <= 1);
        // The city field stays as it was: a tap names no city.
        QCOMPARE(picker.cityBox()->currentText(), QString("Астана"));

        // A drag pans the map and leaves the marker on its place.
        QTest::mousePress(map, Qt::LeftButton, {}, QPoint(200, 150));
        // The pointer moves 60 by 40 pixels, far enough to be taken for a drag and not for a tap
        // at either end.
        QTest::mouseMove(map, QPoint(260, 190));
        QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(260, 190));
        QVERIFY(near(picker.state().position, tapped));
        // Without this check a drag that did nothing at all would also leave the marker in place
        // and pass.
        QVERIFY(map->camera() != camera);

        QCOMPARE(picker.centreButton()->toolTip(), QString("Centre on the marker"));
        picker.centreButton()->press();
        // Centring also sets zoom 16, whatever zoom the map had.
        QCOMPARE(map->camera(), (MapCamera{picker.state().position, 16}));

        // From the keyboard: the map panned with an arrow, then Space puts the marker on the
        // map's centre, and the map stays.
        map->setFocus();
        QTest::keyClick(map, Qt::Key_Right);
        // Read after the arrow key and before Space, so it holds both the centre the marker should
        // jump to and the camera that must not change.
        const MapCamera panned = map->camera();
        QTest::keyClick(map, Qt::Key_Space);
        // After the pan the marker was off the centre, so being there now is the work of Space.
        QVERIFY(near(picker.state().position, panned.centre));
        QCOMPARE(map->camera(), panned);
    }

    void myLocationRunsOneLookupAtATime()
    {
        PickerFrame frame(std::nullopt);
        ObjectLocationPicker& picker = frame.open({"", 51.2, 51.4});
        // The object has its place, so opening asked for nothing and the counts below belong to
        // the button alone.
        QCOMPARE(frame.geolocation->asks.size(), 0);
        picker.myLocationButton()->setFocus();
        QTest::keyClick(picker.myLocationButton(), Qt::Key_Space);
        QCOMPARE(frame.geolocation->asks.size(), 1);
        QVERIFY(!picker.myLocationButton()->isEnabled());
        QVERIFY(picker.myLocationSpinner()->isVisible());
        // Pressing the disabled button again sends no second request.
        picker.myLocationButton()->press();
        QCOMPARE(frame.geolocation->asks.size(), 1);
        // The picker is free again after an answer: the city is the one nearest to the new
        // position, and the button can be pressed once more.
        frame.geolocation->answerPosition({43.6519, 51.158});
        QCOMPARE(picker.cityBox()->currentText(), QString("Актау"));
        QVERIFY(picker.myLocationButton()->isEnabled());
    }

    void saveAnswersTheTrimmedAddressAndTheMarker_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        QTest::newRow("blanks around") << "  Кенесары 40  "
                                       << "Кенесары 40";
        // An empty address is a valid answer; the result still exists and carries the marker's
        // place.
        QTest::newRow("only blanks") << " \n "
                                     << "";
        // Trimming takes off the newline at the end and leaves the one between the lines.
        QTest::newRow("lines kept inside") << "Кенесары 40\nподъезд 2\n"
                                           << "Кенесары 40\nподъезд 2";
        // The text must come back uncut, so the field sets no limit below this length.
        QTest::newRow("ten thousand characters")
            << QString(10000, QChar(u'ж')) << QString(10000, QChar(u'ж'));
    }
    void saveAnswersTheTrimmedAddressAndTheMarker()
    {
        QFETCH(QString, typed);
        QFETCH(QString, address);
        PickerFrame frame;
        ObjectLocationPicker& picker = frame.open({"Абая 10", 51.2, 51.4});
        picker.addressField()->setPlainText(typed);
        picker.saveButton()->press();
        // Checked before the result is read, because result() on an unfinished future would block
        // the test.
        QVERIFY(frame.closed());
        // The place was not touched, so it comes back exactly as it was given.
        QCOMPARE(frame.answer.result(), (ObjectLocationResult{address, 51.2, 51.4}));
    }

    void theAddressFieldTakesLinesAndGrowsToTwo()
    {
        PickerFrame frame;
        ObjectLocationPicker& picker = frame.open({"Абая 10", 51.2, 51.4});
        QPlainTextEdit* field = picker.addressField();
        // Measured while the address fills one line, as the base for the comparisons below.
        const int oneLine = field->height();
        field->setFocus();
        field->moveCursor(QTextCursor::End);
        // Return adds a line here; it must neither save nor close the picker.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, "apt. 5");
        QCOMPARE(field->toPlainText(), QString("Абая 10\napt. 5"));
        QVERIFY(!frame.closed());
        const int twoLines = field->height();
        QVERIFY(twoLines > oneLine);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, "floor 2");
        // A third line is accepted as text, but the field keeps the height of two.
        QCOMPARE(field->height(), twoLines);
    }

    // Each way out but "Save location" answers nothing.
    void leavingWithoutSavingAnswersNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape in the address") << "escape";
        QTest::newRow("a click beside the card") << "outside";
    }
    // All three ways must delete the picker and finish its future with an empty optional, which
    // differs from a saved result with an empty address.
    void leavingWithoutSavingAnswersNothing()
    {
        QFETCH(QString, how);
        PickerFrame frame;
        ObjectLocationPicker& picker = frame.open({"Абая 10", 51.2, 51.4});
        QCOMPARE(picker.cancelButton()->text(), QString("Cancel"));
        QCOMPARE(picker.saveButton()->text(), QString("Save location"));
        if (how == "cancel")
            picker.cancelButton()->press();
        else if (how == "escape")
            QTest::keyClick(picker.addressField(), Qt::Key_Escape);
        else
            QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(frame.closed());
        QCOMPARE(frame.answer.result(), std::nullopt);
    }

    // The picker closed while the computer was being located: the late answer, or the limit,
    // finds nothing to change and nothing breaks.
    void aLookupEndingAfterTheCloseChangesNothing_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("the position comes") << true;
        QTest::newRow("the limit passes") << false;
    }
    void aLookupEndingAfterTheCloseChangesNothing()
    {
        QFETCH(bool, answers);
        PickerFrame frame(std::nullopt);
        ObjectLocationPicker& picker = frame.open({"Астана", {}, {}});
        // Makes sure that a lookup really is under way; without one the rest would prove nothing.
        QCOMPARE(frame.geolocation->openAsks(), 1);
        // The picker's delayed deletion is carried out by closed() further down, so the answer or
        // the limit arrives when the picker is closed but may not be freed yet.
        picker.cancelButton()->press();
        if (answers)
            frame.geolocation->answerPosition({found.latitude, found.longitude});
        else
            frame.time->advanceMs(8000);
        QVERIFY(frame.closed());
        // A late position must not turn the cancelled answer into a result.
        QCOMPARE(frame.answer.result(), std::nullopt);
        // The one request from the opening is all there was; its end starts no new one.
        QCOMPARE(frame.geolocation->asks.size(), 1);
    }

    // Calls ask() directly, because open() would run the events that draw the first frame and
    // start the lookup.
    void aPickerClosedBeforeItsFirstFrameLooksNothingUp()
    {
        PickerFrame frame;
        // With no place given, this opening would lead to a lookup if the picker stayed open.
        frame.answer = ObjectLocationPicker::ask(&frame.window, *frame.scope, {"", {}, {}});
        dynamic_cast<ObjectLocationPicker*>(
            frame.window.findChild<QWidget*>("objectLocationPicker"))
            ->cancelButton()
            ->press();
        // The same two rounds as in open(), so a lookup still waiting to start would have its
        // chance here.
        QApplication::processEvents();
        QApplication::processEvents();
        // Counts the checks of the service and not the position requests, so even the first step
        // of a lookup would be seen.
        QCOMPARE(frame.geolocation->serviceChecks, 0);
    }
};

} // namespace location_picker_test

using location_picker_test::ObjectLocationPickerTest;

ZT_WIDGET_TEST_MAIN(ObjectLocationPickerTest)
#include "ObjectLocationPickerTest.moc"
