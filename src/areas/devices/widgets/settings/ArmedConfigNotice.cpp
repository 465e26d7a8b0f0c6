/*
 * Builds a tinted box from one warning colour, with an icon at the left and a wrapping message
 * that takes the rest of the row. The message is set once in the constructor; afterwards the class
 * only reads it back.
 */
#include "areas/devices/widgets/settings/ArmedConfigNotice.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ArmedConfigNotice::ArmedConfigNotice(const QString& text, QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("armedConfigNotice"));
    const QColor amber = colourAt(palette::warningAmber);
    setFill(withOpacity(amber, 0.12));
    setBorder(withOpacity(amber, 0.6));
    setRadius(10);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(10);
    // Top alignment keeps the icon beside the first line when the message wraps.
    row->addWidget(makeIcon(QStringLiteral("shieldWarning"), 22, amber, this), 0, Qt::AlignTop);
    m_text = makeLabel(text, 14, QFont::Medium, amber, this);
    m_text->setWordWrap(true);
    row->addWidget(m_text, 1);
}

QString ArmedConfigNotice::text() const
{
    return m_text->text();
}

} // namespace zt
