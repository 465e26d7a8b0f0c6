/*
 * Lays out a public form: the form sits inside a rounded card, with a faint footer line below it
 * that carries the terminal access id and the region. The constructor does all the work; the two
 * text getters read the footer labels back. The width is capped at kMaxWidth and the height at
 * what the content asks for.
 */
#include "areas/auth/widgets/AuthFormCard.h"

#include "api/session/TerminalAccessId.h"
#include "areas/auth/widgets/AuthFixedTexts.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/ElidedLabel.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

namespace {

constexpr qreal kFooterOpacity = 0.3;

ElidedLabel* footerLabel(const QString& text, QWidget* parent)
{
    auto* label = new ElidedLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(10);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    label->setFont(font);
    label->setColour(colourAt(palette::white, kFooterOpacity));
    return label;
}

} // namespace

AuthFormCard::AuthFormCard(QWidget* form, QWidget* parent) : QWidget(parent)
{
    setMaximumWidth(kMaxWidth);
    // Maximum stops the card from growing taller than its size hint when the page has height to
    // spare.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);

    // Frosted: a translucent ground lighter than the page, a faint light rim.
    m_card = new Surface(this);
    m_card->setFill(colourAt(palette::cardSurface, 0.72));
    m_card->setBorder(colourAt(palette::white, 0.08), 1);
    m_card->setRadius(20);
    auto* inside = new QVBoxLayout(m_card);
    inside->setContentsMargins(32, 36, 32, 28);
    if (form) {
        inside->addWidget(form);
        // Clears a hidden state the form may have been given, so that it appears together with the
        // card.
        form->show();
    }
    column->addWidget(m_card);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(4, 0, 4, 0);
    footer->setSpacing(16);
    m_accessId = footerLabel(authfixed::terminalAccessPrefix + terminalAccessId(), this);
    footer->addWidget(m_accessId, 1);
    m_region = footerLabel(authfixed::region, this);
    m_region->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The region keeps its own width while the access id has the stretch, so a narrow card takes
    // room from the id.
    m_region->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    footer->addWidget(m_region);
    column->addLayout(footer);
}

QString AuthFormCard::accessIdText() const
{
    return m_accessId->text();
}

QString AuthFormCard::regionText() const
{
    return m_region->text();
}

QSize AuthFormCard::sizeHint() const
{
    // Asks for the full width whatever the form needs, so that a layout which goes by the hint
    // does not shrink the card to its content.
    return {kMaxWidth, QWidget::sizeHint().height()};
}

} // namespace zt
