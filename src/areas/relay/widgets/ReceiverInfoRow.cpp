/*
 * Shows a small grey label over a value, either as a card of its own or as a plain part of a
 * group. The accessors read back from the labels, so they report what is displayed and not what
 * was passed in.
 */
#include "areas/relay/widgets/ReceiverInfoRow.h"

#include "base/Palette.h"
#include "kit/components/OutsideText.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ReceiverInfoRow::ReceiverInfoRow(const QString& label, const QString& value, bool inGroup,
                                 std::optional<QColor> valueColour, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("receiverInfoRow"));
    // Inside a group the row stays unfilled, because the group paints the background and the
    // rounded corners for all its rows.
    if (!inGroup) {
        setFill(colourAt(palette::buttonSurface));
        setRadius(10);
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 9, 14, 9);
    column->setSpacing(2);
    m_label = makeLabel(label, 12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_label->setWordWrap(true);
    column->addWidget(m_label);
    // White unless the caller gives a colour. The text follows below, where a value that is empty
    // or only spaces becomes a dash, so the row does not look unfinished.
    m_value = makeLabel(QString(), 15, QFont::Normal,
                        valueColour.value_or(colourAt(palette::white)), this);
    m_value->setWordWrap(true);
    // Names, addresses and numbers may come from the server.
    setOutsideText(*m_value, value.trimmed().isEmpty() ? QStringLiteral("—") : value,
                   text_room::line);
    column->addWidget(m_value);
}

QString ReceiverInfoRow::label() const
{
    return m_label->text();
}

// Gives the dash, not an empty string, for a row made without a value.
QString ReceiverInfoRow::value() const
{
    return m_value->text();
}

QColor ReceiverInfoRow::valueColour() const
{
    return labelColour(m_value);
}

} // namespace zt
