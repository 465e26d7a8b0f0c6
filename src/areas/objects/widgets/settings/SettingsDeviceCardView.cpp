/*
 * Lays out the device card once, a picture strip above the captioned name and firmware, and leaves
 * the values to showCard. That can be called again for every new state of the device: it only
 * hands new values to the existing picture and labels and builds no widgets. The constructor must
 * therefore settle everything about the look, including what stands in for a picture.
 */
#include "areas/objects/widgets/settings/SettingsDeviceCardView.h"

#include "areas/objects/texts/ObjectSettingsTexts.h"
#include "base/Palette.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/AppIcon.h"

#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// The longest device name the card shows before it is cut.
constexpr qsizetype kDeviceNameRoom = 120;

// The icon sits in a box with a centring layout, so it stays in the middle whatever size the box
// is given. Each call makes a new box, so the placeholder and the fallback do not share one
// widget.
QWidget* deviceHomeIcon(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* centre = new QHBoxLayout(box);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(makeIcon(QStringLiteral("home"), 44, colourAt(palette::mutedText), box), 0,
                      Qt::AlignCenter);
    return box;
}

} // namespace

SettingsDeviceCardView::SettingsDeviceCardView(ProviderScope& scope, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("settingsDeviceCard"));
    setFill(colourAt(palette::cardSurface));
    setRadius(16);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* strip = new Surface(this);
    strip->setFill(colourAt(palette::pageBackground));
    strip->setRadius(16);
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(0, 20, 0, 20);
    auto* circle = new Surface(strip);
    circle->setFill(colourAt(palette::cardSurface));
    // Half the side, 60 of 120, turns the square surface into a circle.
    circle->setRadius(kPicture / 2.0);
    circle->setFixedSize(kPicture, kPicture);
    auto* inCircle = new QHBoxLayout(circle);
    inCircle->setContentsMargins(0, 0, 0, 0);
    m_picture = new ApiImage(scope, QString(), circle);
    m_picture->setObjectName(QStringLiteral("settingsDevicePicture"));
    m_picture->setFit(BoxFit::cover);
    m_picture->setPlaceholder(deviceHomeIcon(m_picture));
    m_picture->setFallback(deviceHomeIcon(m_picture));
    // Scaled to cover, inside the circle.
    m_picture->setMask(QRegion(0, 0, kPicture, kPicture, QRegion::Ellipse));
    // With no margins the picture fills the circle's fixed 120 by 120. The mask above counts on
    // that: it is set in the picture's own coordinates and does not follow a change of size.
    inCircle->addWidget(m_picture);
    stripRow->addWidget(circle, 0, Qt::AlignCenter);
    column->addWidget(strip);

    auto* facts = new QVBoxLayout;
    facts->setContentsMargins(20, 16, 20, 20);
    facts->setSpacing(4);
    const QColor grey = colourAt(palette::secondaryText);
    facts->addWidget(makeLabel(ObjectSettingsTexts::name(), 13, QFont::Normal, grey, this));
    m_name = new LineClampedText(QString(), 2, this);
    m_name->setObjectName(QStringLiteral("settingsDeviceName"));
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(18);
    nameFont.setWeight(QFont::DemiBold);
    m_name->setFont(nameFont);
    QPalette nameColours = m_name->palette();
    nameColours.setColor(QPalette::WindowText, colourAt(palette::white));
    m_name->setPalette(nameColours);
    facts->addWidget(m_name);
    facts->addSpacing(8);
    facts->addWidget(makeLabel(ObjectSettingsTexts::firmware(), 13, QFont::Normal, grey, this));
    m_firmware = makeLabel(QString(), 16, QFont::Medium, colourAt(palette::white), this);
    m_firmware->setObjectName(QStringLiteral("settingsDeviceFirmware"));
    facts->addWidget(m_firmware);
    column->addLayout(facts);
}

// The name is cut before it reaches the label, which then clamps it to two lines: of 150
// characters the first 120 go in, while a shorter name passes whole. The firmware goes through
// setOutsideText with the same figure.
void SettingsDeviceCardView::showCard(const SettingsDeviceCard& card)
{
    // Kept uncut, so shown() can return a longer name than the label displays.
    m_card = card;
    m_picture->setUrl(card.pictureUrl);
    m_name->setFullText(card.name.left(kDeviceNameRoom));
    setOutsideText(*m_firmware, card.firmware, kDeviceNameRoom);
}

} // namespace zt
