/*
 * Builds one info row as a rounded surface: an icon tile on the left, a column with the label over
 * the value, and at the end a copy button when the row is copyable. The row keeps no strings of
 * its own, so the accessors read the child labels back. The copy button instead holds its own copy
 * of the raw value, which is what reaches the callback.
 */
#include "areas/devices/widgets/DeviceInfoRow.h"

#include "areas/devices/texts/DevicePanelTexts.h"
#include "areas/devices/widgets/PanelIconButton.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr quint32 kIconTile = 0xFF122032;

} // namespace

DeviceInfoRow::DeviceInfoRow(const QString& icon, const QString& label, const QString& value,
                             std::optional<QColor> valueColour, bool copyable,
                             std::function<void(const QString&)> onCopy, QWidget* parent)
    : Surface(parent)
{
    setFill(colourAt(palette::panelSurface));
    setRadius(12);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);

    auto* tile = new Surface(this);
    tile->setFill(colourAt(kIconTile));
    tile->setRadius(8);
    // The fixed side is the icon plus both margins: 18 + 9 + 9 = 36. Change one of these and the
    // others must follow.
    tile->setFixedSize(36, 36);
    auto* tileBox = new QHBoxLayout(tile);
    tileBox->setContentsMargins(9, 9, 9, 9);
    tileBox->addWidget(makeIcon(icon, 18, colourAt(palette::secondaryText), tile));
    row->addWidget(tile);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    m_label = makeLabel(label, 11, QFont::Normal, colourAt(palette::secondaryText), this);
    column->addWidget(m_label);
    m_value = makeLabel(QString(), 13, QFont::Normal, valueColour.value_or(Qt::white), this);
    // The dash stands in for display alone: for an empty value shownValue() reads the placeholder,
    // while the copy button would still pass the empty string.
    setOutsideText(*m_value, value.isEmpty() ? QStringLiteral("—") : value, text_room::line);
    column->addWidget(m_value);
    row->addLayout(column, 1);

    if (copyable) {
        m_copy = new PanelIconButton(
            QStringLiteral("copy"), 18, colourAt(accentColour()), CommonTexts::copy(),
            [onCopy = std::move(onCopy), value] {
                if (onCopy)
                    onCopy(value);
            },
            this);
        row->addWidget(m_copy);
    }
}

QString DeviceInfoRow::label() const
{
    return m_label->text();
}

QString DeviceInfoRow::shownValue() const
{
    return m_value->text();
}

QColor DeviceInfoRow::valueColour() const
{
    return labelColour(m_value);
}

} // namespace zt
