/*
 * Stacks a title, an optional text and an optional widget in one column, built once in the
 * constructor.
 */
#include "kit/components/ReadonlyAccessMessage.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ReadonlyAccessMessage::ReadonlyAccessMessage(const QString& title,
                                             const std::optional<QString>& text, QWidget* child,
                                             QWidget* parent)
    : QWidget(parent), m_child(child)
{
    setObjectName(QStringLiteral("readonlyAccessMessage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    // This stretch and the equal one at the end share the spare height, which keeps the block
    // centred vertically.
    column->addStretch(1);
    m_title = makeLabel(title, 15, QFont::Medium, colourAt(palette::white), this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    // Without a text no label is made and text() stays null; an empty string still makes one.
    if (text) {
        m_text = makeLabel(*text, 14, QFont::Normal, colourAt(palette::secondaryText), this);
        m_text->setAlignment(Qt::AlignCenter);
        m_text->setWordWrap(true);
        column->addWidget(m_text);
    }
    if (child) {
        child->setParent(this);
        // Comes on top of the column's spacing of 8, so the child stands 12 px below the label
        // above it.
        column->addSpacing(4);
        column->addWidget(child, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
}

} // namespace zt
