/*
 * Builds a fixed-size pressable text whose colour and focus ring come from the current accent.
 * paintAccent applies both, once at construction and again from the callback given to
 * followAccent.
 */
#include "kit/components/TextLinkButton.h"

#include "kit/AlarmAccent.h"
#include "kit/components/AccentFollow.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

TextLinkButton::TextLinkButton(const QString& text, std::function<void()> onTap, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("textLinkButton"));
    setAccessibleName(text);
    setRadius(6);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    m_label = makeLabel(text, 15, QFont::Medium, colourAt(accentColour()), this);
    row->addWidget(m_label);
    setOnPress(std::move(onTap));
    // Needed although the label was made in the accent already: this also gives the focus ring its
    // colour.
    paintAccent();
    followAccent(this, [this] { paintAccent(); });
}

QString TextLinkButton::text() const
{
    return m_label->text();
}

void TextLinkButton::paintAccent()
{
    const QColor accent = colourAt(accentColour());
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, accent);
    m_label->setPalette(colours);
    setKeyboardFocusRing(accent);
}

} // namespace zt
