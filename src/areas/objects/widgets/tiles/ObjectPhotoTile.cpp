#include "areas/objects/widgets/tiles/ObjectPhotoTile.h"

#include "areas/objects/PhotoCategory.h"
#include "areas/objects/widgets/tiles/PhotoImage.h"
#include "base/Palette.h"
#include "kit/components/LineClampedText.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/RoundedMask.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace phototile {

constexpr int kDeleteSide = 32;
constexpr int kDeleteInset = 6;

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

    auto* band = new Surface(this);
    band->setObjectName(QStringLiteral("objectPhotoCaption"));
    band->setFill(colourAt(palette::black, 0.62));
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_band = band;
    auto* lines = new QVBoxLayout(band);
    lines->setContentsMargins(8, 6, 8, 6);
    lines->setSpacing(0);
    m_name = new LineClampedText(name.isEmpty() ? QStringLiteral("—") : name, 1, band);
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(12);
    nameFont.setWeight(QFont::Bold);
    m_name->setFont(nameFont);
    QPalette nameColours = m_name->palette();
    nameColours.setColor(QPalette::WindowText, colourAt(palette::white));
    m_name->setPalette(nameColours);
    lines->addWidget(m_name);
    if (!categoryCode.isEmpty()) {
        m_category = makeLabel(photoCategoryLabel(categoryCode), 11, QFont::Normal,
                               colourAt(palette::secondaryText), band);
        lines->addWidget(m_category);
    }
    setAccessibleName(m_name->fullText());

    if (onDelete)
        m_delete = phototile::makePhotoDeleteButton(std::move(onDelete), this);
    place();
}

QString ObjectPhotoTile::nameText() const
{
    return m_name->fullText();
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

void ObjectPhotoTile::place()
{
    // The picture, the band and the button all keep inside the rounded corners.
    maskToRoundedRect(*this, kRadius);
    if (m_image)
        m_image->setGeometry(rect());
    if (m_noPhoto) {
        const QSize mark = m_noPhoto->sizeHint();
        m_noPhoto->setGeometry(
            QRect(QPoint(), mark).translated(rect().center() - QRect(QPoint(), mark).center()));
    }
    const int bandHeight = m_band->heightForWidth(width()) > 0 ? m_band->heightForWidth(width())
                                                               : m_band->sizeHint().height();
    m_band->setGeometry(0, height() - bandHeight, width(), bandHeight);
    m_band->raise();
    if (m_delete) {
        m_delete->move(width() - phototile::kDeleteInset - phototile::kDeleteSide,
                       phototile::kDeleteInset);
        m_delete->raise();
    }
}

} // namespace zt
