#pragma once

#include "areas/devices/settings/ArmingSchedule.h"
#include "kit/components/Surface.h"

#include <QtCore/QMap>

#include <functional>

class QLabel;

namespace zt {

class ToggleSwitch;

// "Night": the accent colour on a faint tint of it.
class NightBadge : public Surface
{
public:
    explicit NightBadge(const QString& text, QWidget* parent = nullptr);
    QString text() const;

private:
    QLabel* m_text;
};

// One scenario of the schedule list: its title (a "Night" badge for night mode) and switch, the
// times, and in grey the days " • " the partitions. A disabled scenario's title and times are
// grey. Without an open callback the card takes no click; without a switch callback the switch
// is disabled.
class ScheduleRow : public Surface
{
public:
    ScheduleRow(const ArmingSchedule& schedule, const QMap<int, QString>& partitionNames,
                std::function<void()> onOpen, std::function<void(bool)> onSwitch,
                QWidget* parent = nullptr);

    QString titleText() const;
    QString timesText() const;
    QString detailText() const;
    QColor titleColour() const;
    NightBadge* badge() const { return m_badge; }
    ToggleSwitch* enabledSwitch() const { return m_switch; }

private:
    QLabel* m_title;
    QLabel* m_times;
    QLabel* m_detail;
    NightBadge* m_badge = nullptr;
    ToggleSwitch* m_switch;
};

// The full-width add card: outlined in the accent colour with a callback, grey and inert
// without one.
class AddScheduleButton : public Surface
{
public:
    AddScheduleButton(const QString& label, std::function<void()> onTap, QWidget* parent = nullptr);
    QString text() const;

private:
    QLabel* m_label;
};

// A clock and "No scenarios yet".
class NoSchedulesView : public QWidget
{
public:
    explicit NoSchedulesView(QWidget* parent = nullptr);
};

} // namespace zt
