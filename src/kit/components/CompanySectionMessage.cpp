/*
 * Stacks a wrapped, centred title and an optional hint between two equal stretches, which keep the
 * pair in the vertical middle at any height.
 */
#include "kit/components/CompanySectionMessage.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

CompanySectionMessage::CompanySectionMessage(const QString& title,
                                             const std::optional<QString>& hint, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("companySectionMessage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(6);
    column->addStretch(1);
    m_title = makeLabel(title, 16, QFont::Bold, colourAt(palette::white), this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    // Only a missing hint leaves m_hint null; an empty string still makes a label, so callers with
    // nothing to say pass std::nullopt.
    if (hint) {
        m_hint = makeLabel(*hint, 13, QFont::Normal, colourAt(palette::secondaryText), this);
        m_hint->setAlignment(Qt::AlignCenter);
        m_hint->setWordWrap(true);
        column->addWidget(m_hint);
    }
    column->addStretch(1);
}

} // namespace zt
