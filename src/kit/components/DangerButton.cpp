/*
 * Keeps one action whose presence drives the fill, the label's opacity, the enabled state and the
 * press handler. The constructor builds the fixed parts and leaves the rest to setAction(), which
 * can be called again at any time.
 */
#include "kit/components/DangerButton.h"

#include "base/Palette.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DangerButton::DangerButton(const QString& label, std::function<void()> action, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("dangerButton"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setRadius(kHeight / 2.0);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    m_label = makeLabel(label, 16, QFont::DemiBold, colourAt(palette::white), this);
    m_label->setAlignment(Qt::AlignCenter);
    row->addWidget(m_label);
    setAccessibleName(label);
    setKeyboardFocusRing(colourAt(palette::white));
    // Comes after the label is made, because setAction() recolours it.
    setAction(std::move(action));
}

void DangerButton::setAction(std::function<void()> action)
{
    m_action = std::move(action);
    const bool enabled = bool(m_action);
    setFill(colourAt(palette::accentRed, enabled ? 1.0 : 0.35));
    QPalette colours = m_label->palette();
    // Setting the role without a group covers the disabled group too, so the muted label is this
    // half-opaque white and not the style's own grey.
    colours.setColor(QPalette::WindowText, colourAt(palette::white, enabled ? 1.0 : 0.5));
    m_label->setPalette(colours);
    setEnabled(enabled);
    if (enabled)
        setOnPress([this] {
            if (m_action)
                m_action();
        });
    else
        setOnPress({});
}

QColor DangerButton::labelColour() const
{
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    return zt::labelColour(m_label);
}

QString DangerButton::text() const
{
    return m_label->text();
}

} // namespace zt
