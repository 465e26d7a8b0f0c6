/*
 * Builds a centred column that fills the place of a photo list with nothing in it. All the work
 * happens in the constructor: the caller decides who may add, and the layout follows that once and
 * is not revisited.
 */
#include "areas/devices/widgets/NoPhotosPlaceholder.h"

#include "areas/devices/texts/DevicePanelTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

NoPhotosPlaceholder::NoPhotosPlaceholder(std::function<void()> onAdd, bool canAdd, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(makeIcon(QStringLiteral("gallery"), 54, colourAt(palette::mutedText), this),
                      0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(makeLabel(DevicePanelTexts::noPhotos(), 16, QFont::Bold, Qt::white, this), 0,
                      Qt::AlignHCenter);
    // Without the right to add, onAdd is never stored and m_add keeps its null initial value, so
    // users of addButton() must check the pointer first.
    if (canAdd) {
        column->addSpacing(14);
        const QColor accent = colourAt(accentColour());
        m_add = new Surface(this);
        m_add->setBorder(accent);
        m_add->setRadius(8);
        m_add->setHoverOverlay(withOpacity(accent, 0.08));
        m_add->setKeyboardFocusRing(accent);
        m_add->setAccessibleName(DevicePanelTexts::addPhoto());
        m_add->setOnPress(std::move(onAdd));
        auto* button = new QHBoxLayout(m_add);
        button->setContentsMargins(16, 8, 16, 8);
        button->setSpacing(8);
        button->addWidget(makeIcon(QStringLiteral("galleryAdd"), 18, accent, m_add));
        button->addWidget(
            makeLabel(DevicePanelTexts::addPhoto(), 13, QFont::Medium, accent, m_add));
        column->addWidget(m_add, 0, Qt::AlignHCenter);
    }
    // This stretch balances the one at the top: both have factor 1, so the spare height is split
    // evenly and the content stays in the middle.
    column->addStretch(1);
}

} // namespace zt
