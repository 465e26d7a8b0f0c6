/*
 * Drives a location picker's session without its dialog. The Picker fixture plays the dialog: it
 * hands the session its controls, records every call made through them, and stands in for the
 * computer's location and the clock with fakes. start() sets the address and the first place and
 * may leave a lookup to run after the first frame, which drawFirstFrame() then sets off. Answers
 * and time limits take effect within the call that triggers them, so a test checks the state
 * straight away. After close(), or once the session is gone, nothing may change any more.
 */
#include "areas/objects/location/LocationPickerSession.h"
#include "kit/map/KnownCities.h"
#include "kit/map/LocationService.h"
#include "support/FakeGeolocation.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

using CameraMove = std::pair<GeoPosition, double>;
// Needed for these types to serve as table columns. The macro has to stand outside any namespace,
// and so does the CameraMove alias used with it.
Q_DECLARE_METATYPE(zt::GeoPosition)
Q_DECLARE_METATYPE(QList<CameraMove>)

namespace {

// Compared with the places the session takes from the table of known cities, so the two have to
// agree.
const GeoPosition almaty{43.2389, 76.8897};
const GeoPosition astana{51.1694, 71.4491};
// Near Uralsk.
const GeoPosition found{51.2, 51.4};

// A picker as its dialog would hold it, with the dialog's side recorded.
struct Picker
{
    // The order of the members matters: the service is built from the two fakes and the session
    // from the service, and destruction runs the other way, so the session goes before what it
    // uses.
    FakeGeolocation geolocation;
    FakeTime time;
    LogRecorder log;
    LocationService service{geolocation, time};
    QStringList addressTexts;
    // Every camera move with its zoom, in order; a tap on the map must add nothing here.
    QList<std::pair<GeoPosition, double>> cameraMoves;
    // Steps the session wants run after the first frame, held back until a test draws it.
    QList<std::function<void()>> afterFrame;
    // Counts the state changes reported to the dialog. Camera moves are recorded apart and do not
    // count.
    int redraws = 0;
    std::unique_ptr<LocationPickerSession> session;

    // Without an opening there is neither an address nor a place. The callbacks capture this
    // fixture, so a Picker must stay where it was built.
    explicit Picker(LocationPickerOpening opening = {})
    {
        // A lookup succeeds unless a test says otherwise; one that needs a pending lookup clears
        // the fix before it begins.
        geolocation.fix = DeviceLocation{found.latitude, found.longitude};
        // Built but not started: each test calls start() itself, after setting up the fakes.
        session = std::make_unique<LocationPickerSession>(
            service, std::move(opening),
            LocationPickerControls{
                .setAddressText = [this](const QString& text) { addressTexts.append(text); },
                .moveMapCamera =
                    [this](const GeoPosition& centre, double zoom) {
                        cameraMoves.append({centre, zoom});
                    },
                .afterFirstFrame = [this](std::function<void()> step) { afterFrame.append(step); },
                .stateChanged = [this] { ++redraws; }});
    }
    // Refers into the session, so it must not be called after the session is destroyed, and a
    // state to compare with later has to be copied.
    const LocationPickerState& state() const { return session->state(); }
    void drawFirstFrame()
    {
        // The list is emptied before its steps run, so a step that registers another does not
        // change the list being walked, and a second call does not repeat the first.
        for (const auto& step : std::exchange(afterFrame, {}))
            step();
    }
};

} // namespace

class LocationPickerSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The object's own coordinates come first, then a city named in the address, then Almaty. Only
    // without coordinates is the computer's location looked up afterwards.
    void thePickerStartsAtTheObjectOrItsCity_data()
    {
        QTest::addColumn<QString>("address");
        // NaN for a coordinate the object has not.
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("city");
        QTest::addColumn<double>("startLatitude");
        QTest::addColumn<double>("startLongitude");
        QTest::addColumn<bool>("looksUp");
        const double none = qQNaN();
        // The address names Алматы, but the coordinates decide: the city is the one nearest to
        // them, and no lookup follows.
        QTest::newRow("the object's own place, its nearest city")
            << "Алматы, Абая 10" << 51.2 << 51.4 << "Уральск" << 51.2 << 51.4 << false;
        QTest::newRow("no place: the city the address names, in any case")
            << "г. АСТАНА, пр. Кабанбай батыра 1" << none << none << "Астана" << astana.latitude
            << astana.longitude << true;
        // Half a position is dropped whole, so this opens like an object without a place.
        QTest::newRow("one coordinate is no place")
            << "Астана" << 51.2 << none << "Астана" << astana.latitude << astana.longitude << true;
        // The order of the city table decides and not the order in the text, where Астана comes
        // first.
        QTest::newRow("two cities named: the earlier in the table")
            << "Астана, филиал в Алматы" << none << none << "Алматы" << almaty.latitude
            << almaty.longitude << true;
        QTest::newRow("no address, no place: Almaty")
            << "" << none << none << "Алматы" << almaty.latitude << almaty.longitude << true;
    }
    void thePickerStartsAtTheObjectOrItsCity()
    {
        QFETCH(QString, address);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, city);
        QFETCH(double, startLatitude);
        QFETCH(double, startLongitude);
        QFETCH(bool, looksUp);
        // Turns the table's NaN back into a missing coordinate, as the columns hold plain numbers.
        const auto given = [](double value) {
            return qIsNaN(value) ? std::nullopt : std::optional(value);
        };
        Picker p({address, given(latitude), given(longitude)});
        p.session->start();
        QCOMPARE(p.addressTexts, QStringList{address});
        QCOMPARE(p.state().city.name, city);
        QCOMPARE(p.state().position, (GeoPosition{startLatitude, startLongitude}));
        // The lookup is only queued by start(); an object with a place queues none.
        QCOMPARE(p.afterFrame.size(), looksUp ? 1 : 0);
        // Nothing is asked before the first frame.
        QCOMPARE(p.geolocation.serviceChecks, 0);
        QVERIFY(!p.state().busy);

        p.drawFirstFrame();
        QCOMPARE(p.geolocation.asks.size(), looksUp ? 1 : 0);
        if (looksUp) {
            // The fake's fix replaces the starting place, the city follows to the one nearest to
            // it, and the map moves there once at zoom 16.
            QCOMPARE(p.state().position, found);
            QCOMPARE(p.state().city.name, QString("Уральск"));
            QCOMPARE(p.cameraMoves, (QList<std::pair<GeoPosition, double>>{{found, 16.0}}));
        } else {
            QVERIFY(p.cameraMoves.isEmpty());
        }
        QVERIFY(!p.state().busy);
        QVERIFY(!p.state().locationUnavailable);
    }

    // The three ways a lookup can fail. Each shows the hint and leaves the city, marker and map
    // alone, but only the missing answer is logged as a warning; a service switched off or a
    // permission refused is not.
    void withoutAPositionThePickerKeepsItsCity_data()
    {
        QTest::addColumn<bool>("serviceOn");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<int>("warnings");
        QTest::newRow("service off") << false << false << 0 << 0;
        QTest::newRow("refused for good") << true << true << 0 << 0;
        QTest::newRow("no answer: none after 8 s") << true << false << 8000 << 1;
    }
    void withoutAPositionThePickerKeepsItsCity()
    {
        QFETCH(bool, serviceOn);
        QFETCH(bool, refused);
        QFETCH(int, waitMs);
        QFETCH(int, warnings);
        Picker p({"Астана", {}, {}});
        p.geolocation.serviceOn = serviceOn;
        if (refused)
            p.geolocation.permission = LocationPermission::deniedForever;
        // With no fix set the fake leaves the question open, so only the time limit can end the
        // lookup.
        if (waitMs > 0)
            p.geolocation.fix.reset();
        p.session->start();
        p.drawFirstFrame();
        if (waitMs > 0) {
            QVERIFY(p.state().busy);
            // Pins the limit to the millisecond: still busy after 7,999 ms, given up at 8,000.
            p.time.advanceMs(waitMs - 1);
            QVERIFY(p.state().busy);
            p.time.advanceMs(1);
        }
        QVERIFY(!p.state().busy);
        QVERIFY(p.state().locationUnavailable);
        QCOMPARE(p.state().city.name, QString("Астана"));
        QCOMPARE(p.state().position, astana);
        QVERIFY(p.cameraMoves.isEmpty());
        QCOMPARE(p.log.at(AppLogger::Level::warning).size(), warnings);

        // The button tried again, with the service back: the hint goes.
        p.geolocation.serviceOn = true;
        p.geolocation.permission = LocationPermission::granted;
        p.geolocation.fix = DeviceLocation{found.latitude, found.longitude};
        // Called directly, as no frame has to be awaited this time. A failed lookup must not block
        // the next one, and a success takes the hint away.
        p.session->getCurrentPosition();
        QVERIFY(!p.state().locationUnavailable);
        QCOMPARE(p.state().position, found);
    }

    // The second call does not join the running lookup: its future is already finished, while the
    // first stays open until the answer comes. The service is checked and asked only once.
    void aSecondLookupWhileOneRunsReturnsAtOnce()
    {
        Picker p;
        p.geolocation.fix.reset();
        QFuture<void> first = p.session->getCurrentPosition();
        QFuture<void> second = p.session->getCurrentPosition();
        QVERIFY(second.isFinished());
        QVERIFY(!first.isFinished());
        QCOMPARE(p.geolocation.serviceChecks, 1);
        QCOMPARE(p.geolocation.asks.size(), 1);
        p.geolocation.answerPosition({found.latitude, found.longitude});
        QVERIFY(first.isFinished());
        QCOMPARE(p.state().position, found);
    }

    // The dialog closed while the computer was being located: the late answer, or the limit,
    // reaches nothing of it.
    void aClosedPickerIsNotTouched_data()
    {
        // Says whether the session is destroyed or merely closed; the other column says whether an
        // answer or the time limit arrives afterwards.
        QTest::addColumn<bool>("destroyed");
        QTest::addColumn<bool>("answers");
        QTest::newRow("closed, then the fix") << false << true;
        QTest::newRow("closed, then the limit") << false << false;
        QTest::newRow("gone, then the fix") << true << true;
        QTest::newRow("gone, then the limit") << true << false;
    }
    void aClosedPickerIsNotTouched()
    {
        QFETCH(bool, destroyed);
        QFETCH(bool, answers);
        Picker p({"", {}, {}});
        p.geolocation.fix.reset();
        p.session->start();
        p.drawFirstFrame();
        // Copied, because the session may be gone when it is needed again. It is taken in the
        // middle of a lookup, with busy set.
        const LocationPickerState before = p.state();
        const int redraws = p.redraws;
        QVERIFY(before.busy);
        if (destroyed)
            p.session.reset();
        else
            p.session->close();
        if (answers)
            p.geolocation.answerPosition({found.latitude, found.longitude});
        else
            p.time.advanceMs(8000);
        QCOMPARE(p.redraws, redraws);
        QVERIFY(p.cameraMoves.isEmpty());
        // A closed session still has a state to read, a destroyed one has not. The state stays as
        // it was, busy included, since even the end of the lookup is not written to it.
        if (!destroyed) {
            QCOMPARE(p.state(), before);
            // A lookup asked for after closing returns a finished future and asks nothing: the
            // count stays at the one check made before.
            QCOMPARE(p.session->getCurrentPosition().isFinished(), true);
            QCOMPARE(p.geolocation.serviceChecks, 1);
        }
    }

    void aPickerClosedBeforeItsFirstFrameLooksNothingUp()
    {
        Picker p;
        p.session->start();
        p.session->close();
        // The queued step is not taken back by close(), so it still runs here and has to notice by
        // itself that the picker is closed.
        p.drawFirstFrame();
        QCOMPARE(p.geolocation.serviceChecks, 0);
    }

    // The operator's own moves of the marker, each as the Part of the dialog that makes it.
    void theOperatorMovesTheMarker_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("city");
        QTest::addColumn<GeoPosition>("marker");
        QTest::addColumn<QList<CameraMove>>("cameraMoves");
        QTest::addColumn<bool>("unavailable");
        const GeoPosition aktau{43.6519, 51.158};
        QTest::newRow("a city: marker and map there at 12, the hint gone")
            << "city Актау"
            << "Актау" << aktau << QList<CameraMove>{{aktau, 12.0}} << false;
        QTest::newRow("a tap: the marker alone, the city and the hint kept")
            << "tap"
            << "Астана" << found << QList<CameraMove>{} << true;
        // A position with a NaN coordinate is no place, so the marker stays where it was.
        QTest::newRow("a tap on no place is ignored")
            << "tap nowhere"
            << "Астана" << astana << QList<CameraMove>{} << true;
        QTest::newRow("centre: the map to the marker at 16, nothing else")
            << "centre"
            << "Астана" << astana << QList<CameraMove>{{astana, 16.0}} << true;
        QTest::newRow("a tap, then centre: the map to the tapped place")
            << "tap, centre"
            << "Астана" << found << QList<CameraMove>{{found, 16.0}} << true;
    }
    void theOperatorMovesTheMarker()
    {
        QFETCH(QString, move);
        QFETCH(QString, city);
        QFETCH(GeoPosition, marker);
        QFETCH(QList<CameraMove>, cameraMoves);
        QFETCH(bool, unavailable);
        // Opened on Astana, with its lookup failed.
        Picker p({"Астана", {}, {}});
        // The failed lookup leaves the hint on and the city at Астана, so each row can show
        // whether its move clears or keeps them.
        p.geolocation.serviceOn = false;
        p.session->start();
        p.drawFirstFrame();
        QVERIFY(p.state().locationUnavailable);
        const int redraws = p.redraws;
        // Relies on Актау being the fourth entry of the city table; reordering the table breaks
        // this step and the one in the test of a closed picker.
        if (move == "city Актау")
            p.session->selectCity(knownCities().at(3));
        // Tested before the plain tap, whose word it also starts with.
        if (move.startsWith("tap nowhere"))
            p.session->placeMarker({qQNaN(), 10});
        else if (move.startsWith("tap"))
            p.session->placeMarker(found);
        // Matches "centre" alone as well as "tap, centre", where it has to run after the tap to
        // use the new marker.
        if (move.endsWith("centre"))
            p.session->centreOnMarker();
        QCOMPARE(p.state().city.name, city);
        QCOMPARE(p.state().position, marker);
        QCOMPARE(p.cameraMoves, cameraMoves);
        QCOMPARE(p.state().locationUnavailable, unavailable);
        // A redraw is due only when the marker or the city changed. Centring moves nothing but the
        // camera, and the ignored tap changes nothing, so neither may report a new state.
        QCOMPARE(p.redraws > redraws, marker != astana || city != "Астана");
    }

    // Blanks are cut at both ends only; line breaks inside the address and its full length are
    // kept.
    void theResultIsTheTrimmedAddressAndTheMarker_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        QTest::newRow("as typed") << "Астана, Кенесары 40"
                                  << "Астана, Кенесары 40";
        QTest::newRow("blanks around, lines inside kept") << "  \n Кенесары 40\nподъезд 2 \t"
                                                          << "Кенесары 40\nподъезд 2";
        QTest::newRow("only blanks: empty") << " \n\t "
                                            << "";
        QTest::newRow("ten thousand characters kept")
            << QString(10000, QChar(u'д')) << QString(10000, QChar(u'д'));
    }
    void theResultIsTheTrimmedAddressAndTheMarker()
    {
        QFETCH(QString, typed);
        QFETCH(QString, address);
        // Opened with a place of its own, so the marker moved below differs from the starting one
        // and the result shows which of the two is used.
        Picker p({"Астана", 51.2, 51.4});
        p.session->start();
        p.session->placeMarker({51.169400, 71.449100});
        // The typed text is handed over only now, and the session trims it; the coordinates come
        // from the marker.
        QCOMPARE(p.session->result(typed), (ObjectLocationResult{address, 51.169400, 71.449100}));
    }

    // After close() the operator's moves are ignored like late answers: the state stays equal to
    // the copy, and the map gets no order to move.
    void aClosedPickerTakesNoMoves()
    {
        Picker p({"Астана", {}, {}});
        p.session->start();
        p.session->close();
        const LocationPickerState before = p.state();
        p.session->selectCity(knownCities().at(3));
        p.session->placeMarker(found);
        p.session->centreOnMarker();
        QCOMPARE(p.state(), before);
        QVERIFY(p.cameraMoves.isEmpty());
    }
};

ZT_TEST_MAIN(LocationPickerSessionTest)
#include "LocationPickerSessionTest.moc"
