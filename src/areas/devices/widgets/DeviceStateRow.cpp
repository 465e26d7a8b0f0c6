/*
 * Places an icon beside a label and a value widget supplied by the caller, and paints a separator
 * along the bottom unless the row is the last. The caller decides what the value is;
 * makeStateValue() builds the plain text kind.
 */
#include "areas/devices/widgets/DeviceStateRow.h"

#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DeviceStateRow::DeviceStateRow(const QString& icon, const QString& label, QWidget* value,
                               bool isLast, QWidget* parent)
    : QWidget(parent), m_value(value), m_isLast(isLast)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(16);
    row->addWidget(makeIcon(icon, 20, colourAt(palette::mutedText), this), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    m_label = makeLabel(label, 12, QFont::Normal, colourAt(palette::secondaryText), this);
    column->addWidget(m_label);
    // The row takes ownership here, whatever parent the value had before. The value must not be
    // null, and it is deleted along with the row.
    value->setParent(this);
    // Left alignment keeps the value at its own width instead of stretching it across the column.
    column->addWidget(value, 0, Qt::AlignLeft);
    row->addLayout(column, 1);
}

QString DeviceStateRow::label() const
{
    return m_label->text();
}

void DeviceStateRow::paintEvent(QPaintEvent*)
{
    if (m_isLast)
        return;
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), colourAt(palette::border));
}

QLabel* makeStateValue(const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(QString(), 14, QFont::Normal, Qt::white, parent);
    setOutsideText(*label, text, text_room::line);
    return label;
}

} // namespace zt
