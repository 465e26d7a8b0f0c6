/*
 * Builds a card row that runs an action and can be given a new title, action and hint while it
 * stays in place. The constructor lays out the labels and hands over to setAction(), so the first
 * state and later ones take the same path. Whether the action is empty decides both the look and
 * whether the row is enabled.
 */
#include "areas/relay/widgets/ReceiverActionRow.h"

#include "areas/relay/widgets/LabelColour.h"
#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ReceiverActionRow::ReceiverActionRow(const QString& title, std::function<void()> action,
                                     const QString& trailingIcon, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("receiverActionRow"));
    setFill(colourAt(palette::buttonSurface));
    setRadius(10);
    setHoverOverlay(colourAt(palette::white, 0.05));
    setKeyboardFocusRing(colourAt(palette::white));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 12, 12);
    row->setSpacing(8);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    // Created empty: setAction() at the end of the constructor fills in the title and hides the
    // hint.
    m_title = makeLabel(QString(), 15, QFont::Medium, colourAt(palette::white), this);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    m_hint = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_hint->setWordWrap(true);
    column->addWidget(m_hint);
    row->addLayout(column, 1);
    // The icon is fixed at construction; setAction() does not alter it.
    if (!trailingIcon.isEmpty())
        row->addWidget(makeIcon(trailingIcon, 18, colourAt(palette::secondaryText), this), 0,
                       Qt::AlignVCenter);
    setAction(title, std::move(action));
}

void ReceiverActionRow::setAction(const QString& title, std::function<void()> action,
                                  const QString& hint)
{
    // Taken before the action is moved into setOnPress() below, since a moved-from function no
    // longer tells whether there was one.
    const bool enabled = bool(action);
    m_title->setText(title);
    setLabelColour(*m_title, enabled ? colourAt(palette::white) : colourAt(palette::mutedText));
    m_hint->setText(hint);
    // A hidden label takes no room in the layout, so a row without a hint is only as tall as its
    // title needs.
    m_hint->setVisible(!hint.isEmpty());
    setOnPress(std::move(action));
    // A disabled row is no stop of the keyboard either.
    setEnabled(enabled);
    setAccessibleName(title);
    // An empty hint also clears the description left by an earlier call.
    setAccessibleDescription(hint);
}

QString ReceiverActionRow::title() const
{
    return m_title->text();
}

QString ReceiverActionRow::hint() const
{
    return m_hint->text();
}

QColor ReceiverActionRow::titleColour() const
{
    return labelColour(m_title);
}

} // namespace zt
