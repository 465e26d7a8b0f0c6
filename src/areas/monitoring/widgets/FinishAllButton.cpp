/*
 * A pressable label on a tinted, bordered surface that runs the given callback. Its text is set
 * once, while fill, border, focus ring and text colour all derive from the one accent given to
 * setAccent(), which the constructor calls first and which can be called again to recolour the
 * button.
 */
#include "areas/monitoring/widgets/FinishAllButton.h"

#include "areas/monitoring/texts/InWorkTexts.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

FinishAllButton::FinishAllButton(std::function<void()> onPress, QWidget* parent)
    : Surface(parent),
      m_label(makeLabel(InWorkTexts::finishAll(), 9, QFont::Bold, QColor(), this, 0.5))
{
    setObjectName(QStringLiteral("finishAllButton"));
    // Holds the button at its size hint, so that a layout does not stretch it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 8, 3);
    row->addWidget(m_label);
    setOnPress(std::move(onPress));
    setAccent(colourAt(accentColour()));
}

void FinishAllButton::setAccent(const QColor& accent)
{
    setFill(withOpacity(accent, 0.10));
    setBorder(withOpacity(accent, 0.30), 1);
    setKeyboardFocusRing(accent);
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, accent);
    m_label->setPalette(colours);
}

QString FinishAllButton::text() const
{
    return m_label->text();
}

} // namespace zt
