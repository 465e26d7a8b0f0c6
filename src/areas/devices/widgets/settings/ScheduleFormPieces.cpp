/*
 * Makes the widgets of the scenario editor's form: a row that shows a value, a chip, a text
 * button, and two pickers that edit bit masks through chips. A picker draws the mask it was given
 * at construction. A tap works out a new mask from that one and hands it to onChanged, while the
 * chips stay as they are. The owner therefore has to build a new picker from the reported mask, or
 * the next tap starts from the old one again.
 */
#include "areas/devices/widgets/settings/ScheduleFormPieces.h"

#include "areas/devices/settings/ScheduleSummaries.h"
#include "areas/devices/texts/ScheduleTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/components/WrapLayout.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QSet>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zt {

ScheduleValueRow::ScheduleValueRow(const QString& label, const std::optional<QString>& value,
                                   const QString& notSet, std::function<void()> onTap,
                                   std::function<void()> onClear, const QString& trailingIcon,
                                   QWidget* parent)
    : Surface(parent)
{
    const QColor accent = colourAt(accentColour());
    setFill(colourAt(palette::buttonSurface));
    setRadius(10);
    setHoverOverlay(withOpacity(Qt::white, 0.05));
    setKeyboardFocusRing(accent);
    setOnPress(std::move(onTap));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 10, 10);
    row->setSpacing(8);
    row->addWidget(makeLabel(label, 14, QFont::Normal, Qt::white, this), 1);
    // Only a missing value brings the notSet text. An empty string counts as a value and is drawn,
    // blank, in the accent style.
    m_value = makeLabel(value.value_or(notSet), 15, value ? QFont::DemiBold : QFont::Normal,
                        value ? accent : colourAt(palette::secondaryText), this);
    row->addWidget(m_value);
    // The clear button takes precedence: with onClear given, trailingIcon is ignored. Otherwise
    // m_clear stays null, so a caller of clearButton() has to check it.
    if (onClear) {
        m_clear = new TooltipIconButton(AppIconData{QStringLiteral("closeCircle")},
                                        ScheduleTexts::clearTime(), std::move(onClear), this);
        m_clear->setObjectName(QStringLiteral("clearTime"));
        row->addWidget(m_clear);
    } else if (!trailingIcon.isEmpty()) {
        row->addWidget(makeIcon(trailingIcon, 20, colourAt(palette::secondaryText), this));
    }
}

QString ScheduleValueRow::valueText() const
{
    return m_value->text();
}

ScheduleChip::ScheduleChip(const QString& label, bool selected, bool round,
                           std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_selected(selected)
{
    const QColor accent = colourAt(accentColour());
    if (selected)
        setFill(accent);
    else
        setBorder(colourAt(palette::secondaryText));
    setKeyboardFocusRing(Qt::white);
    setOnPress(std::move(onTap));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(round ? 0 : 12, 0, round ? 0 : 12, 0);
    m_label = makeLabel(label, 13, QFont::DemiBold,
                        selected ? colourAt(palette::pageBackground) : QColor(Qt::white), this);
    m_label->setAlignment(Qt::AlignCenter);
    row->addWidget(m_label);
    // Each radius is half the fixed height, 20 of 40 and 17 of 34, which makes the ends full half
    // circles.
    if (round) {
        setFixedSize(40, 40);
        setRadius(20);
    } else {
        setFixedHeight(34);
        setRadius(17);
    }
}

QString ScheduleChip::text() const
{
    return m_label->text();
}

namespace schedule_form {

QWidget* textButton(const QString& label, std::function<void()> onTap, QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setRadius(8);
    button->setHoverOverlay(withOpacity(Qt::white, 0.06));
    button->setKeyboardFocusRing(colourAt(accentColour()));
    button->setOnPress(std::move(onTap));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(makeLabel(label, 13, QFont::DemiBold, colourAt(accentColour()), button));
    return button;
}

} // namespace schedule_form

// Bit 0 of the mask is the first name of weekdayShortNames(). Each chip and button holds its own
// copy of onChanged, which has to be callable, as it is invoked without a check.
WeekdayPicker::WeekdayPicker(qint64 daysMask, std::function<void(qint64)> onChanged,
                             QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->addWidget(makeLabel(ScheduleTexts::daysOfWeek(), 13, QFont::Normal,
                              colourAt(palette::secondaryText), this),
                    1);
    // 31 sets bits 0 to 4. It replaces the mask instead of adding to it, so with 96 (days 5 and 6)
    // chosen the result is 31, not 127.
    QWidget* weekdays = schedule_form::textButton(
        ScheduleTexts::weekdays(), [onChanged] { onChanged(31); }, this);
    weekdays->setObjectName(QStringLiteral("weekdaysButton"));
    head->addWidget(weekdays);
    QWidget* all = schedule_form::textButton(
        CommonTexts::all(), [onChanged] { onChanged(127); }, this);
    all->setObjectName(QStringLiteral("allDaysButton"));
    head->addWidget(all);
    column->addLayout(head);
    auto* days = new QHBoxLayout;
    const QStringList names = weekdayShortNames();
    for (int day = 0; day < names.size(); ++day) {
        // XOR flips one day and keeps the rest: from 31, day 5 has bit 32 and reports 63, while
        // day 0 has bit 1 and reports 30.
        const qint64 bit = qint64(1) << day;
        auto* chip = new ScheduleChip(
            names.at(day), daysMask & bit, true,
            [onChanged, daysMask, bit] { onChanged(daysMask ^ bit); }, this);
        chip->setObjectName(QStringLiteral("day%1").arg(day));
        m_chips.append(chip);
        days->addWidget(chip);
        // No stretch follows the last chip, so the first and last sit flush with the picker's
        // edges.
        if (day + 1 < names.size())
            days->addStretch(1);
    }
    column->addLayout(days);
}

SchedulePartitionPicker::SchedulePartitionPicker(qint64 partitionsMask,
                                                 const QMap<int, QString>& names,
                                                 std::function<void(qint64)> onChanged,
                                                 QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeLabel(ScheduleTexts::partitions(), 13, QFont::Normal,
                                colourAt(palette::secondaryText), this));
    // A set, as a partition may be both named and in the mask and should get one chip: names for 1
    // and 3 with 3 and 4 in the mask offer 1, 3 and 4.
    QSet<int> offered;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        // Partition n is bit n - 1, so this range covers bits 0 to 31; a name outside it adds no
        // chip.
        if (it.key() >= 1 && it.key() <= 32)
            offered.insert(it.key());
    }
    // Selected partitions without a name are offered too, otherwise the user could not switch them
    // off.
    for (int number : partitionNumbersOfMask(partitionsMask))
        offered.insert(number);
    QList<int> numbers(offered.cbegin(), offered.cend());
    // QSet has no defined order, so the numbers are sorted before the chips are made.
    std::sort(numbers.begin(), numbers.end());
    if (numbers.isEmpty()) {
        m_empty = makeLabel(ScheduleTexts::partitionsNotLoaded(), 14, QFont::Normal,
                            colourAt(palette::secondaryText), this);
        column->addWidget(m_empty);
        return;
    }
    auto* chipsBox = new QWidget(this);
    auto* flow = new WrapLayout(8, 8, chipsBox);
    flow->setContentsMargins(0, 0, 0, 0);
    for (int number : numbers) {
        // Partition 4 has bit 8, so a mask of 9 becomes 1 when it is tapped. The shift is done in
        // 64 bits because partition 32 needs bit 31, the sign bit of a 32-bit int.
        const qint64 bit = qint64(1) << (number - 1);
        auto* chip = new ScheduleChip(
            partitionLabel(number, names), partitionsMask & bit, false,
            [onChanged, partitionsMask, bit] { onChanged(partitionsMask ^ bit); }, chipsBox);
        chip->setObjectName(QStringLiteral("partition%1").arg(number));
        m_chips.append(chip);
        flow->addWidget(chip);
    }
    column->addWidget(chipsBox);
}

QString SchedulePartitionPicker::emptyText() const
{
    return m_empty ? m_empty->text() : QString();
}

} // namespace zt
