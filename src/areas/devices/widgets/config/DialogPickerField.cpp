/*
 * Wraps a combo box whose content is set from outside: show() replaces the items, the selection,
 * the hint and the error together, without raising signals. A pick by the user goes the other way,
 * as the item's number through onChosen.
 */
#include "areas/devices/widgets/config/DialogPickerField.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace zt {

DialogPickerField::DialogPickerField(const QString& label, std::function<void(int)> onChosen,
                                     QWidget* parent)
    : QWidget(parent), m_onChosen(std::move(onChosen))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(makeLabel(label, 12, QFont::Normal, colourAt(palette::secondaryText), this));
    m_box = new QComboBox(this);
    m_box->setAccessibleName(label);
    m_box->setMinimumHeight(40);
    // The width follows the minimum of 8 characters, not the longest label, so a long item cannot
    // widen the dialog.
    m_box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_box->setMinimumContentsLength(8);
    m_box->setStyleSheet(
        QStringLiteral("QComboBox { background: #0B0E13; color: white; border: 1px solid #1A2C3E;"
                       " border-radius: 8px; padding: 6px 12px; font-size: 14px; }"
                       "QComboBox:focus { border: 1px solid %1; }"
                       "QComboBox:disabled { color: #6E6E73; }"
                       "QComboBox::drop-down { border: none; width: 24px; }"
                       "QComboBox QAbstractItemView { background: #19242E; color: white;"
                       " selection-background-color: #1A2C3E; }")
            .arg(colourAt(accentColour()).name()));
    column->addWidget(m_box);
    m_error = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::accentRed), this);
    m_error->setObjectName(QStringLiteral("pickerError"));
    m_error->setWordWrap(true);
    column->addWidget(m_error);
    // activated comes from the user's picks only, including a pick of the item already shown.
    QObject::connect(m_box, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && m_onChosen)
            m_onChosen(m_box->itemData(index).toInt());
    });
    setFocusProxy(m_box);
}

void DialogPickerField::show(const QList<Item>& items, std::optional<int> value,
                             const QString& hint, const std::optional<QString>& error)
{
    // Refilling changes the current index several times; listeners of the box hear none of it.
    const QSignalBlocker quiet(m_box);
    m_box->clear();
    for (const Item& item : items)
        m_box->addItem(item.label, item.number);
    m_box->setPlaceholderText(hint);
    // Set after the items, since filling an empty box can select its first one. With items 1 and
    // 4, the value 4 selects index 1; 7 is not found, which gives -1 and shows the hint.
    m_box->setCurrentIndex(value ? m_box->findData(*value) : -1);
    m_box->setEnabled(!items.isEmpty());
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
}

std::optional<QString> DialogPickerField::errorText() const
{
    // Asks for the label's own flag, so the answer is right even before the dialog is shown.
    if (m_error->isHidden())
        return std::nullopt;
    return m_error->text();
}

} // namespace zt
