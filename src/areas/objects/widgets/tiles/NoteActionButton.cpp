/*
 * Builds a fixed-size icon button whose whole state follows from one question, whether a tap
 * action was given. With one it gets its colour, hover, focus ring and press; without one it is
 * muted and disabled. Nothing here changes that state later.
 */
#include "areas/objects/widgets/tiles/NoteActionButton.h"

#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

NoteActionButton::NoteActionButton(const QString& label, const QString& icon, const QColor& colour,
                                   std::function<void()> onTap, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("noteActionButton"));
    setFixedSize(52, 40);
    setRadius(10);
    setFill(colourAt(palette::buttonSurface));
    setToolTip(plainToolTip(label));
    setAccessibleName(label);
    // Must be read before onTap is moved from below; afterwards the function can no longer tell
    // whether it held an action.
    const bool enabled = bool(onTap);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_icon = makeIcon(icon, 20, enabled ? colour : colourAt(palette::mutedText), this);
    box->addWidget(m_icon, 0, Qt::AlignCenter);
    if (enabled) {
        setHoverOverlay(colourAt(palette::white, 0.06));
        setKeyboardFocusRing(colourAt(palette::white));
        setOnPress(std::move(onTap));
    }
    setEnabled(enabled);
}

QColor NoteActionButton::iconColour() const
{
    return m_icon->resolvedColor();
}

} // namespace zt
