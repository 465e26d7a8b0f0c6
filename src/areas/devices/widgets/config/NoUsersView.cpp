/*
 * Shows a word-wrapped message in place of an empty users list.
 */
#include "areas/devices/widgets/config/NoUsersView.h"

#include "areas/devices/texts/DeviceConfigTexts.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

NoUsersView::NoUsersView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("noUsersView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    m_text = makeLabel(DeviceConfigTexts::noUsers(), 14, QFont::Normal,
                       colourAt(palette::secondaryText), this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    // The stretch gives the label the whole height within the margins, so its centre alignment
    // puts the text in the middle of the view both ways.
    outer->addWidget(m_text, 1);
}

QString NoUsersView::text() const
{
    return m_text->text();
}

} // namespace zt
