/*
 * Checks the small tiles of the object card one at a time, mostly through data tables whose rows
 * give the input and the look expected of it. The photo tests sign in against the service double,
 * prepare its answers before the widget is made, wait for the load to end, and then read both the
 * widget's state and the requests the server recorded. The note, button and receiver tests need no
 * server: they build a widget from plain values, click it and count the callbacks. An empty
 * callback stands for an action that is not offered. English is set before each test and Russian
 * put back after it, so the expected strings are English unless a test switches the language
 * itself.
 */
#include "areas/objects/widgets/tiles/NoteActionButton.h"
#include "areas/objects/widgets/tiles/NoteListItem.h"
#include "areas/objects/widgets/tiles/ObjectPhotoFailedPlaceholder.h"
#include "areas/objects/widgets/tiles/ObjectPhotoTile.h"
#include "areas/objects/widgets/tiles/PhotoImage.h"
#include "areas/relay/widgets/ObjectReceiverNumberRow.h"
#include "areas/relay/widgets/ReceiverRowsCard.h"
#include "areas/relay/widgets/ServiceStatusRow.h"
#include "base/Palette.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DevServer;
using Showing = PhotoImage::Showing;

// These let the data tables below carry the two types as columns. The macro has to stand outside
// any namespace, before the first use of the type in a table.
Q_DECLARE_METATYPE(zt::PhotoImage::Showing)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace paneltiles {

// A real, decodable PNG, so that a row which fails despite this body fails for its status and not
// for its bytes.
QByteArray pngBytes(const QSize& size = {40, 30})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Picks by exact path from everything the server has received so far, so the size of the list also
// shows whether a request was repeated.
QList<dev::ReceivedRequest> requestsOn(const DevServer& server, const QString& path)
{
    QList<dev::ReceivedRequest> out;
    for (const auto& request : server.received()) {
        if (request.path == path)
            out.append(request);
    }
    return out;
}

// Lets answers that nobody waits for arrive, so that a test can see that none came.
void settle()
{
    // A request that never comes gives no event to wait for, so a fixed time passes with the event
    // loop running.
    QTest::qWait(200);
}

// The end and the expired flag are independent, which allows a note that is expired and yet has no
// end.
ObjectNote note(const QString& text, std::optional<QDateTime> expiresAt, bool expired)
{
    ObjectNote out;
    out.text = text;
    out.expiresAt = std::move(expiresAt);
    out.expired = expired;
    return out;
}

// WindowText is the palette role a QLabel draws its plain text with.
QColor textColour(const QLabel& label)
{
    return label.palette().color(QPalette::WindowText);
}

} // namespace paneltiles

using namespace paneltiles;

// The small tiles of the object card's panels, each shown with given values: the photo and its
// load, the note row and its buttons, and the rows of the receivers' card.
class PanelTilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every data row, so a test that picks another language does not affect the rows
    // after it.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The failure column holds the message only for refused statuses; a 200 whose body cannot be
    // shown fails with an empty message.
    void aPhotoShowsWhatItsLoadBrings_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<Showing>("expected");
        QTest::addColumn<QString>("failure");
        QTest::newRow("a picture")
            << QVariant::fromValue(CannedReply::text(200, pngBytes(), "image/png"))
            << Showing::photo << "";
        // The body is a good picture here and in the 503 row, so only the status can make the load
        // fail.
        QTest::newRow("not found") << QVariant::fromValue(CannedReply::text(404, pngBytes()))
                                   << Showing::failed << "Could not load the image: HTTP 404";
        QTest::newRow("server error") << QVariant::fromValue(CannedReply::text(503, pngBytes()))
                                      << Showing::failed << "Could not load the image: HTTP 503";
        QTest::newRow("no bytes") << QVariant::fromValue(CannedReply::text(200, "", "image/png"))
                                  << Showing::failed << "";
        // The header claims a PNG but the bytes are a page: what counts is whether the bytes
        // decode, not the declared type.
        QTest::newRow("bytes that are no picture")
            << QVariant::fromValue(CannedReply::text(200, "<html>login</html>", "image/png"))
            << Showing::failed << "";
        // Well-formed SVG under its right type, still expected to fail: vector drawings are not
        // accepted as photos.
        QTest::newRow("a drawing is no photo")
            << QVariant::fromValue(CannedReply::text(
                   200, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\"/>",
                   "image/svg+xml"))
            << Showing::failed << "";
    }
    void aPhotoShowsWhatItsLoadBrings()
    {
        QFETCH(QVariant, reply);
        QFETCH(Showing, expected);
        QFETCH(QString, failure);
        SignedIn console;
        // The reply is captured by value because the handler runs later, once the event loop
        // delivers the request.
        console.service.server().route(
            "GET", "/media/photo.png",
            [reply](const dev::ReceivedRequest&) { return reply.value<CannedReply>(); });
        PhotoImage image(*console.scope, console.service.server().url("media/photo.png").toString(),
                         BoxFit::cover);
        image.resize(120, 90);
        image.show();
        // No event has been processed since the request began, so the answer cannot have arrived
        // yet.
        QCOMPARE(image.showing(), Showing::loading);
        // Waits for the end of loading, not for the expected state, so a wrong result fails at
        // once in the comparison below, with both values, and not by timing out.
        QTRY_VERIFY(image.showing() != Showing::loading);
        QCOMPARE(image.showing(), expected);
        QCOMPARE(image.failedPlaceholder()->isVisible(), expected == Showing::failed);
        // The spinner has to go at either end of the load, whether a photo or the placeholder
        // replaces it.
        QVERIFY(!image.spinner()->isVisible());
        // A refused answer says its status; a picture that is missing for another reason is
        // only the placeholder.
        QCOMPARE(image.failure(), failure);
        // The tooltip is empty exactly when there is no message. The contains check after it holds
        // trivially for an empty message, so it matters only for the 404 and 503 rows.
        QCOMPARE(image.toolTip().isEmpty(), failure.isEmpty());
        QVERIFY(image.toolTip().contains(failure));
        const auto requests = requestsOn(console.service.server(), "/media/photo.png");
        // Exactly one request also after a failure: the image does not try again by itself.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().header("Accept"), QByteArray("image/*,*/*"));
        // The photo lies on the console's own server, so the session's token goes along.
        QVERIFY(requests.first().header("Authorization").startsWith("Bearer "));
    }

    // What the image loader will not ask is a failed load at once; nothing reaches any server.
    void addressesThatAreNotAskedFailAtOnce_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("a local file") << "file:///etc/passwd";
        QTest::newRow("inline data") << "data:image/png;base64,iVBORw0KGgo=";
        QTest::newRow("plain http to a remote host") << "http://photos.example.com/a.png";
        QTest::newRow("a script") << "javascript:alert(1)";
    }
    void addressesThatAreNotAskedFailAtOnce()
    {
        QFETCH(QString, address);
        SignedIn console;
        PhotoImage image(*console.scope, address, BoxFit::contain);
        image.show();
        // Read without running the event loop: the address is turned down directly, with no
        // loading state in between.
        QCOMPARE(image.showing(), Showing::failed);
        QVERIFY(image.failedPlaceholder()->isVisible());
        settle();
        // The whole record is checked and not just one path, so the signed-in console must not
        // have sent anything else either.
        QVERIFY(console.service.server().received().isEmpty());
    }

    // The counterpart of the check on the console's own server: a photo elsewhere still loads with
    // the same Accept header, but the session's token must not leave for another host.
    void anotherHostGetsThePhotoRequestWithoutTheToken()
    {
        SignedIn console;
        // A second server beside the console's, with an identity from the test PKI so that the
        // connection to it is accepted.
        DevServer foreign(dev::DevPki::forTests().trusted().serverIdentity());
        QVERIFY(foreign.listen());
        foreign.enqueue("GET", "/p/1.png", CannedReply::text(200, pngBytes(), "image/png"));
        PhotoImage image(*console.scope, foreign.url("p/1.png").toString(), BoxFit::cover);
        // Waiting for the photo proves that the request went through, so the missing header below
        // is not just a missing request.
        QTRY_COMPARE(image.showing(), Showing::photo);
        const auto requests = requestsOn(foreign, "/p/1.png");
        QCOMPARE(requests.size(), 1);
        QVERIFY(!requests.first().hasHeader("Authorization"));
        QCOMPARE(requests.first().header("Accept"), QByteArray("image/*,*/*"));
    }

    void aWhiteRingTurnsWhileLoadingAndANewAddressDropsTheOldAnswer()
    {
        SignedIn console;
        DevServer& server = console.service.server();
        // The delay keeps the first load open long enough to look at the spinner and then to
        // change the address under way.
        server.enqueue("GET", "/slow.png",
                       CannedReply::text(200, pngBytes(), "image/png").delayed(300));
        server.enqueue("GET", "/broken.png", CannedReply::text(404, ""));
        PhotoImage image(*console.scope, server.url("slow.png").toString(), BoxFit::cover);
        image.resize(100, 100);
        image.show();
        QCOMPARE(image.showing(), Showing::loading);
        QVERIFY(image.spinner()->isVisible());
        QCOMPARE(image.spinner()->colour(), colourAt(palette::white));
        // Centred in the 100 by 100 image: (100 - 24) / 2 = 38 on both axes.
        QCOMPARE(image.spinner()->geometry(), QRect(38, 38, 24, 24));

        // The first answer is still on its way here, and from now on it must no longer count.
        image.setAddress(server.url("broken.png").toString());
        QTRY_COMPARE(image.showing(), Showing::failed);
        // 400 ms is longer than the 300 ms delay of the first answer, so that answer is due before
        // the state is read again.
        QTest::qWait(400);
        // The picture of the first address came later, and is not shown.
        QCOMPARE(image.showing(), Showing::failed);
        // Shows that the slow picture was really asked for, so there was an old answer to drop.
        QCOMPARE(requestsOn(server, "/slow.png").size(), 1);
    }

    // A null category means that no category label is expected at all. In these rows SCHEME reads
    // as Layout, the other code as Other, and an empty name as a dash.
    void aPhotoTileShowsItsCaptionAndOnlyTheActionsItIsGiven_data()
    {
        QTest::addColumn<bool>("withAddress");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("withDelete");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("category");
        QTest::newRow("a layout with a delete action") << true << "Plan, floor 1"
                                                       << "SCHEME" << true << "Plan, floor 1"
                                                       << "Layout";
        QTest::newRow("another code, no delete action") << true << "Entrance"
                                                        << "FACADE" << false << "Entrance"
                                                        << "Other";
        QTest::newRow("no name, no code") << true << ""
                                          << "" << false << "—" << QString();
        // Without an address only the photo is missing; the caption and the delete button stay.
        QTest::newRow("no address still has its caption") << false << "Yard"
                                                          << "SCHEME" << true << "Yard"
                                                          << "Layout";
    }
    void aPhotoTileShowsItsCaptionAndOnlyTheActionsItIsGiven()
    {
        QFETCH(bool, withAddress);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(bool, withDelete);
        QFETCH(QString, shownName);
        QFETCH(QString, category);
        SignedIn console;
        console.service.server().route("GET", "/media/t.png", [](const dev::ReceivedRequest&) {
            return CannedReply::text(200, pngBytes(), "image/png");
        });
        int opened = 0;
        int deleted = 0;
        const QString address =
            withAddress ? console.service.server().url("media/t.png").toString() : QString();
        // Left empty unless the row wants a delete action; the tile is expected to make no button
        // for an empty function.
        std::function<void()> onDelete;
        if (withDelete)
            onDelete = [&] { ++deleted; };
        ObjectPhotoTile tile(
            *console.scope, address, code, name, [&] { ++opened; }, onDelete);
        tile.resize(200, 150);
        tile.show();

        QCOMPARE(tile.nameText(), shownName);
        // Compares presence with expectation both ways, so a label that should not be there fails
        // as much as a missing one.
        QCOMPARE(tile.categoryLabel() != nullptr, !category.isEmpty());
        if (tile.categoryLabel()) {
            QCOMPARE(tile.categoryLabel()->text(), category);
            QCOMPARE(textColour(*tile.categoryLabel()), colourAt(palette::secondaryText));
        }
        // The caption band lies along the bottom edge over the full width. Both bottoms are
        // inclusive, 149 for a height of 150.
        QCOMPARE(tile.captionBand()->geometry().bottom(), tile.rect().bottom());
        QCOMPARE(tile.captionBand()->width(), tile.width());

        // A tile has either an image or the mark for no photo, never both, and only one with an
        // image can be pressed.
        QCOMPARE(tile.image() != nullptr, withAddress);
        QCOMPARE(tile.noPhotoMark() != nullptr, !withAddress);
        QCOMPARE(tile.isPressable(), withAddress);
        // The point lies to the left of and below the delete button, which spans x 162 to 193 and
        // y 6 to 37, so it stands for a press on the photo itself.
        QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(100, 40));
        QCOMPARE(opened, withAddress ? 1 : 0);
        if (withAddress)
            QTRY_COMPARE(tile.image()->showing(), Showing::photo);
        else
            QCOMPARE(tile.noPhotoMark()->icon()->name, QStringLiteral("gallery"));

        QCOMPARE(tile.deleteButton() != nullptr, withDelete);
        if (withDelete) {
            // 32 by 32, 6 pixels from the top and right edges: 200 - 6 - 32 = 162.
            QCOMPARE(tile.deleteButton()->geometry(), QRect(200 - 6 - 32, 6, 32, 32));
            QCOMPARE(tile.deleteButton()->toolTip(), QStringLiteral("Delete"));
            QTest::mouseClick(tile.deleteButton(), Qt::LeftButton);
            QCOMPARE(deleted, 1);
            // The count from the earlier click has not moved: pressing delete must not open the
            // photo as well.
            QCOMPARE(opened, withAddress ? 1 : 0);
        }
    }

    // The code is empty, so the tile has no category label and its name is the only text that may
    // appear.
    void aPhotoThatCannotBeHadShowsThePlaceholderNotAnError()
    {
        SignedIn console;
        console.service.server().enqueue("GET", "/media/gone.png", CannedReply::text(404, "nope"));
        ObjectPhotoTile tile(*console.scope,
                             console.service.server().url("media/gone.png").toString(), QString(),
                             QStringLiteral("Gate"), [] {});
        tile.resize(200, 150);
        tile.show();
        QTRY_COMPARE(tile.image()->showing(), Showing::failed);
        QVERIFY(tile.image()->failedPlaceholder()->isVisible());
        QCOMPARE(tile.image()->failedPlaceholder()->fill(), colourAt(palette::pageBackground));
        const auto* mark = tile.image()->failedPlaceholder()->findChild<AppIcon*>();
        QCOMPARE(mark->icon()->name, QStringLiteral("galleryRemove"));
        QCOMPARE(mark->resolvedColor(), colourAt(palette::mutedText));
        // Nothing but the caption speaks.
        QStringList texts;
        // Gathers the text of all labels inside the tile, so an error message shown in any label,
        // at any depth, would make the list differ.
        for (const QLabel* label : tile.findChildren<QLabel*>())
            texts << label->text();
        QCOMPARE(texts, QStringList{QStringLiteral("Gate")});
    }

    // Colours travel as raw palette values. Where validity is empty no label is expected, and the
    // 0 beside it is never compared.
    void aNoteRowShowsItsTextItsEndAndWhetherItIsChosen_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("withEnd");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<QString>("validity");
        QTest::addColumn<quint32>("textColour");
        QTest::addColumn<quint32>("validityColour");
        QTest::newRow("running, chosen") << true << true << false << "Valid until 05.03.2027"
                                         << palette::white << palette::secondaryText;
        QTest::newRow("expired") << false << true << true << "Expired 05.03.2027"
                                 << palette::secondaryText << palette::accentRed;
        QTest::newRow("no end") << false << false << false << QString() << palette::white
                                << quint32(0);
        // The expired flag alone dims the text, even though there is no date to show for it.
        QTest::newRow("expired without an end")
            << false << false << true << QString() << palette::secondaryText << quint32(0);
    }
    void aNoteRowShowsItsTextItsEndAndWhetherItIsChosen()
    {
        QFETCH(bool, selected);
        QFETCH(bool, withEnd);
        QFETCH(bool, expired);
        QFETCH(QString, validity);
        QFETCH(quint32, textColour);
        QFETCH(quint32, validityColour);
        std::optional<QDateTime> end;
        if (withEnd)
            end = QDateTime(QDate(2027, 3, 5), QTime(18, 0));
        int taps = 0;
        NoteListItem item(note(QStringLiteral("Keys at the guard post"), end, expired), selected,
                          [&] { ++taps; });
        // The width is fixed and the height taken from the row's own size hint, so the click below
        // lands in a row of its natural size.
        item.resize(360, item.sizeHint().height());
        item.show();
        // The chosen row differs in two ways, a black fill and a faint border one pixel wide; the
        // others have no border at all.
        QCOMPARE(item.fill(), colourAt(selected ? palette::black : palette::buttonSurface));
        QCOMPARE(item.borderWidth(), selected ? 1 : 0);
        if (selected)
            QCOMPARE(item.borderColour(), colourAt(palette::white, 0.10));
        QCOMPARE(item.textLabel()->fullText(), QStringLiteral("Keys at the guard post"));
        // Qualified because the local textColour fetched above hides the helper of the same name.
        QCOMPARE(paneltiles::textColour(*item.textLabel()), colourAt(textColour));
        QCOMPARE(item.validityLabel() != nullptr, !validity.isEmpty());
        if (item.validityLabel()) {
            QCOMPARE(item.validityLabel()->text(), validity);
            QCOMPARE(paneltiles::textColour(*item.validityLabel()), colourAt(validityColour));
        }
        QTest::mouseClick(&item, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    // Kazakh puts the date first, so the text must come from a pattern with a place for the date
    // and not from a prefix joined to it. Day and month keep their leading zeros.
    void theKazakhEndPutsItsWordsAfterTheDay()
    {
        setCurrentTexts(AppTextsKk);
        NoteListItem item(
            note(QStringLiteral("x"), QDateTime(QDate(2027, 1, 2), QTime(9, 0)), false), false,
            [] {});
        QCOMPARE(item.validityLabel()->text(), QStringLiteral("02.01.2027 дейін жарамды"));
    }

    // The first word is 2000 letters without a space, so the text can wrap only by breaking inside
    // the word, the hardest case for the two-line limit.
    void aLongNoteIsCutToTwoLines()
    {
        NoteListItem item(
            note(QString(2000, QLatin1Char('w')) + QStringLiteral(" end"), std::nullopt, false),
            false, [] {});
        item.resize(360, 200);
        item.show();
        // Lets the layout give the label its real width, on which the cut depends.
        QCoreApplication::processEvents();
        const QString shown = item.textLabel()->shownText();
        // One line break at most means two lines at most, and the closing ellipsis (U+2026) shows
        // that something was left out.
        QVERIFY(shown.count(QLatin1Char('\n')) <= 1);
        QVERIFY(shown.endsWith(QChar(0x2026)));
    }

    // The same button with and without a callback: its size, fill, tooltip and icon stay equal,
    // and only the icon's colour, the enabled state and the effect of a press change.
    void aNoteButtonWithoutAnActionIsGreyedOut_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::newRow("with an action") << true;
        QTest::newRow("without") << false;
    }
    void aNoteButtonWithoutAnActionIsGreyedOut()
    {
        QFETCH(bool, withAction);
        int taps = 0;
        std::function<void()> onTap;
        if (withAction)
            onTap = [&] { ++taps; };
        NoteActionButton button(QStringLiteral("Edit"), QStringLiteral("pen"),
                                colourAt(palette::accentBlue), onTap);
        button.show();
        QCOMPARE(button.size(), QSize(52, 40));
        QCOMPARE(button.fill(), colourAt(palette::buttonSurface));
        QCOMPARE(button.toolTip(), plainToolTip(QStringLiteral("Edit")));
        QCOMPARE(button.icon()->icon()->name, QStringLiteral("pen"));
        QCOMPARE(button.iconColour(),
                 withAction ? colourAt(palette::accentBlue) : colourAt(palette::mutedText));
        QCOMPARE(button.isEnabled(), withAction);
        // The button is pressed twice, by mouse and by a direct call, so an action runs 2 times.
        // Without one, the direct call must do nothing too, although it does not pass through
        // mouse handling.
        QTest::mouseClick(&button, Qt::LeftButton);
        button.press();
        QCOMPARE(taps, withAction ? 2 : 0);
    }

    // No rows, one row and three rows should give 0, 0 and 2 dividers.
    void theReceiverCardPutsDividersOnlyBetweenRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
    }
    void theReceiverCardPutsDividersOnlyBetweenRows()
    {
        QFETCH(int, rows);
        QList<QWidget*> given;
        // Only the first row is active; the status has no bearing on the layout checked here.
        for (int i = 0; i < rows; ++i)
            given << new ServiceStatusRow(QStringLiteral("Monitoring via R%1").arg(i), i == 0, {});
        ReceiverRowsCard card(given);
        card.resize(400, card.sizeHint().height());
        card.show();
        QCoreApplication::processEvents();
        // The max covers the empty card, where rows - 1 would be -1.
        QCOMPARE(card.dividers().size(), std::max(0, rows - 1));
        for (int i = 0; i + 1 < rows; ++i) {
            QWidget* divider = card.dividers().at(i);
            QCOMPARE(divider->height(), 1);
            QCOMPARE(static_cast<Surface*>(divider)->fill(), colourAt(palette::cardSurface));
            // bottom() is the last pixel inside a row, so the divider starts one below it. With a
            // first row of height h at y 0, the divider is at h and the next row at h + 1, leaving
            // no gap.
            QCOMPARE(divider->y(), given.at(i)->geometry().bottom() + 1);
            QCOMPARE(given.at(i + 1)->y(), divider->y() + 1);
        }
        for (QWidget* row : given)
            QCOMPARE(row->width(), card.width());
        if (rows > 0) {
            // The rows fill the card from edge to edge: no padding above the first or below the
            // last.
            QCOMPARE(given.first()->y(), 0);
            QCOMPARE(given.last()->geometry().bottom(), card.rect().bottom());
        }
        QCOMPARE(card.radius(), 10.0);
    }

    // Active goes with a callback and not provided goes without, the two pairings this table
    // covers.
    void aServiceRowSaysWhetherTheServiceIsProvided_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("withTap");
        QTest::addColumn<QString>("value");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("active, tappable") << true << true << "Active" << palette::accentBlue;
        QTest::newRow("not provided") << false << false << "Not provided" << palette::white;
    }
    void aServiceRowSaysWhetherTheServiceIsProvided()
    {
        QFETCH(bool, active);
        QFETCH(bool, withTap);
        QFETCH(QString, value);
        QFETCH(quint32, colour);
        int taps = 0;
        std::function<void()> onTap;
        if (withTap)
            onTap = [&] { ++taps; };
        ServiceStatusRow row(QStringLiteral("Monitoring via Central"), active, onTap);
        row.show();
        QCOMPARE(row.title(), QStringLiteral("Monitoring via Central"));
        QCOMPARE(row.status(), value);
        QCOMPARE(row.statusColour(), colourAt(colour));
        QCOMPARE(row.fill(), colourAt(palette::buttonSurface));
        // The arrow depends on there being a callback, and the click below confirms that a row
        // without one ignores presses.
        QCOMPARE(row.hasArrow(), withTap);
        QTest::mouseClick(&row, Qt::LeftButton);
        QCOMPARE(taps, withTap ? 1 : 0);
    }

    // The receiver's number wins when it is set: 4411 is shown although our own is 1001. In the
    // other rows the value tells which number goes out instead, in amber.
    void aNumberRowShowsTheNumberOrWhatGoesOutInstead_data()
    {
        QTest::addColumn<std::optional<QString>>("atReceiver");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("value");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("set") << std::optional<QString>(QStringLiteral("4411")) << "1001"
                             << "4411" << palette::white;
        QTest::newRow("none at the receiver")
            << std::optional<QString>() << "1001"
            << "Not set — our own number 1001 will be sent" << palette::warningAmber;
        // A number that is present but empty counts as not set, the same as no number at all.
        QTest::newRow("empty at the receiver")
            << std::optional<QString>(QString()) << "1001"
            << "Not set — our own number 1001 will be sent" << palette::warningAmber;
        // With our own number empty as well, the hint says (none) where the number would stand.
        QTest::newRow("neither") << std::optional<QString>() << ""
                                 << "Not set — our own number (none) will be sent"
                                 << palette::warningAmber;
    }
    void aNumberRowShowsTheNumberOrWhatGoesOutInstead()
    {
        QFETCH(std::optional<QString>, atReceiver);
        QFETCH(QString, own);
        QFETCH(QString, value);
        QFETCH(quint32, colour);
        // The callback is empty throughout this test, which is why neither an arrow nor a press is
        // expected in any row.
        ObjectReceiverNumberRow row(QStringLiteral("Object number at «Central»"), atReceiver, own,
                                    {});
        QCOMPARE(row.value(), value);
        QCOMPARE(row.valueColour(), colourAt(colour));
        QVERIFY(!row.hasArrow());
        QVERIFY(!row.isPressable());
    }

    // Covers Russian and Kazakh; the English wording is checked in the table above.
    void theNotSetHintIsInEachLanguage_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("value");
        QTest::newRow("ru") << int(AppLocale::ru) << "Не задан — уйдёт наш номер (его нет)";
        QTest::newRow("kk") << int(AppLocale::kk) << "Берілмеген — біздің нөмір (ол жоқ) кетеді";
    }
    void theNotSetHintIsInEachLanguage()
    {
        QFETCH(int, locale);
        QFETCH(QString, value);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // Both numbers are missing, so the row has to use the hint together with its words for an
        // absent number. The language is set first because the row takes its text when it is
        // built.
        ObjectReceiverNumberRow row(QStringLiteral("x"), std::nullopt, QString(), {});
        QCOMPARE(row.value(), value);
    }
};

ZT_WIDGET_TEST_MAIN(PanelTilesTest)
#include "PanelTilesTest.moc"
