// The card's panel tiles side by side with typical and with empty values: photo tiles (loaded
// from the service double, failed, without an address, with a delete button), note rows (chosen,
// expired, without an end, long) with their buttons, and the receivers' card, in Russian, Kazakh
// and English at 1280×800 and in the smallest window. With SHOTS naming a folder each is written
// there as panel-tiles-<lang>-<size>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//   PanelTilesShotsTest
#include "areas/objects/widgets/tiles/NoteActionButton.h"
#include "areas/objects/widgets/tiles/NoteListItem.h"
#include "areas/objects/widgets/tiles/ObjectPhotoTile.h"
#include "areas/objects/widgets/tiles/PhotoImage.h"
#include "areas/relay/texts/ObjectForwardingTexts.h"
#include "areas/relay/widgets/ObjectReceiverNumberRow.h"
#include "areas/relay/widgets/ReceiverRowsCard.h"
#include "areas/relay/widgets/ServiceStatusRow.h"
#include "kit/AlarmAccent.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QBuffer>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace paneltileshots {

// A photo-like picture: a sky over a field, with a house.
QByteArray scenePng()
{
    // The picture is drawn in code, so the shots need no image file beside the test.
    QImage image(480, 320, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0, QColor(0x4a, 0x7d, 0xb8));
    // The stops at 0.6 and 0.61 lie about 3 pixels apart on a height of 320, so the blue turns to
    // green almost at once, near y = 192, and reads as a horizon.
    sky.setColorAt(0.6, QColor(0xb9, 0xd3, 0xe8));
    sky.setColorAt(0.61, QColor(0x5d, 0x8a, 0x3a));
    sky.setColorAt(1, QColor(0x3b, 0x5e, 0x22));
    painter.fillRect(image.rect(), sky);
    // The wall covers x 170 to 309. The roof below runs from 155 to 325, an overhang of about 15
    // pixels on each side, and its base at y = 122 overlaps the wall's top so that no sky shows
    // between them.
    painter.fillRect(QRect(170, 120, 140, 110), QColor(0xd8, 0xc3, 0xa5));
    painter.setBrush(QColor(0x8b, 0x3a, 0x2b));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({QPoint(155, 122), QPoint(240, 60), QPoint(325, 122)}));
    // The door ends where the wall does: 175 + 55 and 120 + 110 are both 230.
    painter.fillRect(QRect(225, 175, 30, 55), QColor(0x5a, 0x3c, 0x22));
    // Painting has to be finished before the image is read for saving.
    painter.end();
    QByteArray bytes;
    // The buffer writes straight into bytes, and must be open for writing before the image is
    // saved to it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Whether the note has expired is passed in and not worked out from the end date, so the shots
// look the same on whatever day they are taken.
ObjectNote shotNote(const QString& text, std::optional<QDate> end, bool expired)
{
    ObjectNote note;
    note.text = text;
    // Without an end the note's expiresAt is left untouched.
    if (end)
        note.expiresAt = QDateTime(*end, QTime(12, 0));
    note.expired = expired;
    return note;
}

} // namespace paneltileshots

using namespace paneltileshots;

// Each row signs in anew and builds the whole window from fixed values, so the rows share nothing
// but the current texts.
class PanelTilesShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after failed rows too, so the language of one row cannot leak into the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void shots_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void shots()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        // Set before any widget is built, because the captions and button names below are fetched
        // as the widgets are constructed.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn console;
        dev::DevServer& server = console.service.server();
        // A route and not a single queued answer, since two tiles ask for this picture. Both
        // routes stand before the first tile is made, as the tiles start loading on their own.
        server.route("GET", "/media/yard.png", [](const dev::ReceivedRequest&) {
            return CannedReply::text(200, scenePng(), "image/png");
        });
        server.route("GET", "/media/gone.png",
                     [](const dev::ReceivedRequest&) { return CannedReply::text(404, ""); });
        const QString yard = server.url("media/yard.png").toString();

        QWidget window;
        paintAsPage(window);
        window.resize(size);
        auto* columns = new QHBoxLayout(&window);
        columns->setContentsMargins(16, 16, 16, 16);
        columns->setSpacing(16);

        // The photos panel's ground, so that the black tiles show their bounds as they do there.
        auto* panel = new Surface;
        panel->setFill(colourAt(palette::panelSurface));
        panel->setRadius(12);
        auto* photos = new QGridLayout(panel);
        photos->setContentsMargins(12, 12, 12, 12);
        photos->setSpacing(10);
        // The first callback opens the photo and the optional second one deletes it, so only the
        // first and third tiles get a delete button. The third meets the 404, and the fourth has
        // no address and so no image to load.
        const QList<ObjectPhotoTile*> tiles{
            new ObjectPhotoTile(
                *console.scope, yard, QStringLiteral("SCHEME"),
                QStringLiteral("План первого этажа / Floor plan"), [] {}, [] {}),
            new ObjectPhotoTile(*console.scope, yard, QStringLiteral("FACADE"),
                                QStringLiteral("Главный вход со стороны проспекта Абая, у "
                                               "шлагбаума"),
                                [] {}),
            new ObjectPhotoTile(
                *console.scope, server.url("media/gone.png").toString(), QString(), QString(),
                [] {}, [] {}),
            new ObjectPhotoTile(*console.scope, QString(), QStringLiteral("SCHEME"),
                                QStringLiteral("Склад"), [] {}),
        };
        // Two tiles to a row: tile 2 goes to row 1, column 0. The minimum size keeps them from
        // collapsing in the smallest window.
        for (int i = 0; i < tiles.size(); ++i) {
            tiles[i]->setMinimumSize(150, 110);
            photos->addWidget(tiles[i], i / 2, i % 2);
        }
        auto* left = new QVBoxLayout;
        left->addWidget(panel);
        // The stretch takes the spare height, so the panel keeps its own height at the top of the
        // column.
        left->addStretch(1);
        // The columns share the width 4 : 4 : 5. At 1280 wide, margins and gaps leave 1216, so
        // about 374, 374 and 468 pixels if no minimum width interferes.
        columns->addLayout(left, 4);

        const QString central = QStringLiteral("Пульт «Центр»");
        auto* middle = new QVBoxLayout;
        middle->setSpacing(8);
        // The flag after the note marks the chosen row; among the three notes only this one has
        // it.
        middle->addWidget(new NoteListItem(
            shotNote(QStringLiteral("Ключи у охранника на посту №2 / Keys at post 2"),
                     QDate(2027, 3, 5), false),
            true, [] {}));
        middle->addWidget(
            new NoteListItem(shotNote(QStringLiteral("Собака во дворе до ремонта забора"),
                                      QDate(2026, 11, 30), true),
                             false, [] {}));
        // Long enough to need cutting, and with no end, so this row has no validity line.
        middle->addWidget(new NoteListItem(
            shotNote(QStringLiteral("Звонить сначала владельцу, затем управляющему. Не "
                                    "открывать задние ворота без сопровождения: там склад "
                                    "химикатов и собака."),
                     std::nullopt, false),
            false, [] {}));
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        buttons->addWidget(new NoteActionButton(CommonTexts::edit(), QStringLiteral("pen"),
                                                colourAt(accentColour()), [] {}));
        buttons->addWidget(new NoteActionButton(CommonTexts::remove(),
                                                QStringLiteral("trashBinMinimalistic"),
                                                colourAt(palette::accentRed), [] {}));
        // No callback here, which shows the greyed-out look beside the two working buttons.
        buttons->addWidget(new NoteActionButton(CommonTexts::edit(), QStringLiteral("pen"),
                                                colourAt(accentColour())));
        buttons->addStretch(1);
        middle->addLayout(buttons);
        // A single row without an own number, here: the receivers' column is full at the
        // smallest window.
        middle->addWidget(new ReceiverRowsCard({
            new ObjectReceiverNumberRow(ObjectForwardingTexts::numberAt().arg(central),
                                        std::nullopt, QString(), {}),
        }));
        middle->addStretch(1);
        columns->addLayout(middle, 4);

        auto* right = new QVBoxLayout;
        right->setSpacing(12);
        // The first receiver has its own number 4411. The second has none, so its row warns that
        // 1001 goes out instead. The last service is not provided and has no callback, hence no
        // arrow.
        right->addWidget(new ReceiverRowsCard({
            new ServiceStatusRow(ObjectForwardingTexts::monitoringVia().arg(central), true, [] {}),
            new ObjectReceiverNumberRow(ObjectForwardingTexts::numberAt().arg(central),
                                        QStringLiteral("4411"), QStringLiteral("1001"), [] {}),
            new ServiceStatusRow(
                ObjectForwardingTexts::monitoringVia().arg(QStringLiteral("Sur-Gard 10.0.0.5")),
                true, [] {}),
            new ObjectReceiverNumberRow(
                ObjectForwardingTexts::numberAt().arg(QStringLiteral("Sur-Gard 10.0.0.5")),
                std::nullopt, QStringLiteral("1001"), [] {}),
            new ServiceStatusRow(
                ObjectForwardingTexts::monitoringVia().arg(QStringLiteral("DC-09")), false, {}),
        }));
        right->addStretch(1);
        columns->addLayout(right, 5);

        window.show();
        // The shot must not catch a spinner. A tile without an address has no image and is passed
        // over; for the others a failed load ends the wait just as a shown photo does.
        for (ObjectPhotoTile* tile : tiles) {
            if (tile->image())
                QTRY_VERIFY(tile->image()->showing() != PhotoImage::Showing::loading);
        }
        QCoreApplication::processEvents();
        // findChildren goes down through all levels, so the parent test narrows it to the window's
        // direct children: the panel, the note rows, the buttons and the cards. Widgets added
        // through nested layouts are direct children as well, since a layout is not a parent
        // widget.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (child->isVisible() && child->parentWidget() == &window)
                QVERIFY2(fitsIn(*child, window), qPrintable(child->objectName()));
        }
        // Here the language comes before the size, as in panel-tiles-<lang>-<variant>.
        QVERIFY(saveShot(window, QStringLiteral("panel-tiles-%1-%2").arg(lang, variant)));
    }
};

ZT_WIDGET_TEST_MAIN(PanelTilesShotsTest)
#include "PanelTilesShotsTest.moc"
