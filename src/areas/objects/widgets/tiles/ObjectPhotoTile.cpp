/*
 * Stacks a picture or a picture mark, a caption band and an optional delete button in one tile.
 * The constructor creates the children, and place lays them out by hand, first at the end of
 * construction and then after each resize. Taps on the picture and the caption fall through to the
 * tile, which runs the open action, while the delete button is a surface of its own with its own
 * press.
 */
#include "areas/objects/widgets/tiles/ObjectPhotoTile.h"

#include "areas/objects/PhotoCategory.h"
#include "areas/objects/widgets/tiles/PhotoCaption.h"
#include "areas/objects/widgets/tiles/PhotoImage.h"
#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/RoundedMask.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace phototile {

constexpr int kDeleteSide = 32;
constexpr int kDeleteInset = 6;

// Makes a round button, as its radius is half its side, owned by the parent given. The caller has
// to position it, since it joins no layout of the tile.
Surface* makePhotoDeleteButton(std::function<void()> onDelete, QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setObjectName(QStringLiteral("objectPhotoDelete"));
    button->setFixedSize(kDeleteSide, kDeleteSide);
    button->setFill(colourAt(palette::black, 0.55));
    button->setRadius(kDeleteSide / 2.0);
    button->setHoverOverlay(colourAt(palette::white, 0.12));
    button->setKeyboardFocusRing(colourAt(palette::white));
    button->setToolTip(CommonTexts::remove());
    button->setAccessibleName(CommonTexts::remove());
    auto* box = new QHBoxLayout(button);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(
        makeIcon(QStringLiteral("trashBinMinimalistic"), 17, colourAt(palette::white), button), 0,
        Qt::AlignCenter);
    button->setOnPress(std::move(onDelete));
    return button;
}

} // namespace phototile

ObjectPhotoTile::ObjectPhotoTile(ProviderScope& scope, const QString& address,
                                 const QString& categoryCode, const QString& name,
                                 std::function<void()> onOpen, std::function<void()> onDelete,
                                 QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("objectPhotoTile"));
    setFill(colourAt(palette::pageBackground));
    setRadius(kRadius);
    // Exactly one of m_image and m_noPhoto is set, and place relies on the other staying null.
    // Without an address the open action is dropped, but a delete button can still appear below.
    if (!address.isEmpty()) {
        m_image = new PhotoImage(scope, address, BoxFit::cover, this);
        // The tile takes the tap, and Space and Enter, for the whole of its picture.
        m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
        setHoverOverlay(colourAt(palette::white, 0.05));
        setKeyboardFocusRing(colourAt(palette::white));
        setOnPress(std::move(onOpen));
    } else {
        m_noPhoto = makeIcon(QStringLiteral("gallery"), 32, colourAt(palette::mutedText), this);
    }

    m_band = new PhotoCaption(
        name, categoryCode.isEmpty() ? QString() : photoCategoryLabel(categoryCode), this);
    m_band->setObjectName(QStringLiteral("objectPhotoCaption"));
    // Read back from the band, so a tile without a name is announced with the dash that the
    // caption shows.
    setAccessibleName(m_band->nameText());

    if (onDelete)
        m_delete = phototile::makePhotoDeleteButton(std::move(onDelete), this);
    // Needs the band to exist, as place uses it without a null check.
    place();
}

QString ObjectPhotoTile::nameText() const
{
    return m_band->nameText();
}

QWidget* ObjectPhotoTile::captionBand() const
{
    return m_band;
}

QLabel* ObjectPhotoTile::categoryLabel() const
{
    return m_band->categoryLabel();
}

QSize ObjectPhotoTile::sizeHint() const
{
    return {200, 150};
}

void ObjectPhotoTile::resizeEvent(QResizeEvent* event)
{
    Surface::resizeEvent(event);
    place();
}

// The order sets the stacking: the band raises itself over the picture, then the button is raised
// over the band, so it stays on top where a low tile makes them overlap.
void ObjectPhotoTile::place()
{
    // The picture, the band and the button all keep inside the rounded corners.
    maskToRoundedRect(*this, kRadius);
    if (m_image)
        m_image->setGeometry(rect());
    if (m_noPhoto) {
        const QSize mark = m_noPhoto->sizeHint();
        // Centres the mark by shifting it from the origin by the difference of the two centres: a
        // 32 by 32 mark in a 200 by 150 tile moves by (99 - 15, 74 - 15), to (84, 59).
        m_noPhoto->setGeometry(
            QRect(QPoint(), mark).translated(rect().center() - QRect(QPoint(), mark).center()));
    }
    m_band->placeAtBottom();
    if (m_delete) {
        // In a tile 200 wide the button's left edge is at 200 - 6 - 32 = 162, its top at 6.
        m_delete->move(width() - phototile::kDeleteInset - phototile::kDeleteSide,
                       phototile::kDeleteInset);
        m_delete->raise();
    }
}

} // namespace zt
