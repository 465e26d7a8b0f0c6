/*
 * Builds a card of fixed width as a single row: an icon on a tinted ground, the wrapping message
 * and a pressable close icon. The accent is read once in the constructor and colours both the tint
 * and the icon. A press on the close icon runs the caller's callback; the card does not hide or
 * delete itself here.
 */
#include "kit/components/DismissibleInfoBanner.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardLook.h"
#include "kit/components/LineHeight.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DismissibleInfoBanner::DismissibleInfoBanner(const QString& text, std::function<void()> onClose,
                                             QWidget* parent)
    : Surface(parent)
{
    const QColor accent = colourAt(accentColour());
    applyCardLook(*this);
    setFixedWidth(kWidth);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(0);
    auto* tint = new Surface(this);
    tint->setFill(withOpacity(accent, 0.18));
    tint->setRadius(8);
    auto* tintBox = new QHBoxLayout(tint);
    tintBox->setContentsMargins(8, 8, 8, 8);
    m_icon = new AppIcon(AppIconData{QStringLiteral("infoCircle")}, 18, accent, tint);
    tintBox->addWidget(m_icon);
    row->addWidget(tint, 0, Qt::AlignTop);
    row->addSpacing(12);
    m_text = makeLabel(text, 13, 400, colourAt(palette::white), this);
    m_text->setWordWrap(true);
    setLineHeight(*m_text, 1.35);
    // Only the message has a stretch factor, so it takes what the rest leaves: with icons of their
    // given sizes, 380 - 32 (margins) - 34 (tint) - 20 (spacings) - 16 (close icon) = 278.
    row->addWidget(m_text, 1);
    row->addSpacing(8);
    m_close = new Surface(this);
    auto* closeBox = new QHBoxLayout(m_close);
    closeBox->setContentsMargins(0, 0, 0, 0);
    closeBox->addWidget(
        makeIcon(QStringLiteral("closeCircle"), 16, colourAt(palette::mutedText), m_close));
    m_close->setOnPress(std::move(onClose));
    row->addWidget(m_close, 0, Qt::AlignTop);
}

QString DismissibleInfoBanner::text() const
{
    return labelPlainText(*m_text);
}

QColor DismissibleInfoBanner::iconColour() const
{
    return m_icon->resolvedColor();
}

} // namespace zt
