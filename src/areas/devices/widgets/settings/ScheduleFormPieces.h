#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QList>
#include <QtCore/QMap>

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class TooltipIconButton;

// A row of the editor that opens a picker: the label at the left, the value at the right in the
// accent colour (or the "not set" text in grey), and a trailing icon, which for a time row with
// a clear action is the "Clear time" button.
class ScheduleValueRow : public Surface
{
public:
    ScheduleValueRow(const QString& label, const std::optional<QString>& value,
                     const QString& notSet, std::function<void()> onTap,
                     std::function<void()> onClear, const QString& trailingIcon,
                     QWidget* parent = nullptr);

    QString valueText() const;
    TooltipIconButton* clearButton() const { return m_clear; }

private:
    QLabel* m_value;
    TooltipIconButton* m_clear = nullptr;
};

// A round chip of a day or a partition: filled with the accent colour and dark text while
// selected, outlined with light text otherwise; a tap flips it.
class ScheduleChip : public Surface
{
public:
    ScheduleChip(const QString& label, bool selected, bool round, std::function<void()> onTap,
                 QWidget* parent = nullptr);
    bool isSelected() const { return m_selected; }
    QString text() const;

private:
    QLabel* m_label;
    bool m_selected;
};

// "Days of the week" with "Weekdays" (Monday to Friday) and "All", and a chip per day, Monday
// first; each reports the new mask.
class WeekdayPicker : public QWidget
{
public:
    WeekdayPicker(qint64 daysMask, std::function<void(qint64)> onChanged,
                  QWidget* parent = nullptr);
    QList<ScheduleChip*> chips() const { return m_chips; }

private:
    QList<ScheduleChip*> m_chips;
};

// "Partitions": a chip for each partition that has a name or is in the mask, ascending, by its
// name or "Partition N"; "Device partitions are not loaded" when there is none to offer.
// Partitions numbered below 1 are not offered: no bit of the mask stands for them.
class SchedulePartitionPicker : public QWidget
{
public:
    SchedulePartitionPicker(qint64 partitionsMask, const QMap<int, QString>& names,
                            std::function<void(qint64)> onChanged, QWidget* parent = nullptr);
    QList<ScheduleChip*> chips() const { return m_chips; }
    // The text shown in place of the chips; empty while chips are shown.
    QString emptyText() const;

private:
    QList<ScheduleChip*> m_chips;
    QLabel* m_empty = nullptr;
};

} // namespace zt
