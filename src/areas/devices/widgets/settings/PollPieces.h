#pragma once

#include "areas/devices/settings/PollConfig.h"
#include "kit/components/Surface.h"

#include <functional>

class QLabel;
class QSlider;

namespace zt {

class DialogActionButton;
class SmallSpinner;
class TimeSource;
class ToggleSwitch;

// "Polling enabled" and its switch; without a change action the switch is disabled and the
// label dim grey.
class PollSwitchRow : public QWidget
{
public:
    PollSwitchRow(const QString& label, bool value, std::function<void(bool)> onChanged,
                  QWidget* parent = nullptr);
    ToggleSwitch* toggle() const { return m_switch; }
    QColor labelColour() const;
    bool isEditable() const;

private:
    QLabel* m_label;
    ToggleSwitch* m_switch;
};

// "Polling interval" with the seconds as they are, over a slider from 15 to 600 s in 117 steps
// of 5 standing at the seconds held within that range, with "15 s" and "600 s" under its ends.
// A move, with the mouse or the keys, reports its step's seconds; it moves only while enabled.
class PollIntervalEditor : public QWidget
{
public:
    PollIntervalEditor(qint64 seconds, bool enabled, std::function<void(qint64)> onChanged,
                       QWidget* parent = nullptr);
    QSlider* slider() const { return m_slider; }
    // Shows the seconds, and whether it moves, without reporting a move.
    void show(qint64 seconds, bool enabled);
    QString valueText() const;
    // The seconds where the slider stands.
    qint64 sliderSeconds() const;

private:
    QLabel* m_title;
    QLabel* m_value;
    QSlider* m_slider;
};

// "Applied on the device" with "Refresh", the requested and applied intervals, the state in its
// colour, the last response when there is one, and the note that the device still polls with
// its previous period while the change is pending or the applied interval differs.
class PollStatusCard : public Surface
{
public:
    PollStatusCard(const PollConfig& config, std::function<void()> onRefresh,
                   QWidget* parent = nullptr);
    // "label: value" per row, in order.
    QStringList rowTexts() const;
    QColor stateColour() const;
    bool showsPreviousPeriodNote() const { return m_note != nullptr; }
    Surface* refreshButton() const { return m_refresh; }

private:
    QList<std::pair<QLabel*, QLabel*>> m_rows;
    QLabel* m_state = nullptr;
    QLabel* m_note = nullptr;
    Surface* m_refresh;
};

// The full-width "Save" in the accent colour; a ring in place of the label while busy, the
// accent at 40 % while not enabled.
class PollSaveBar : public QWidget
{
public:
    PollSaveBar(TimeSource& time, bool busy, bool enabled, std::function<void()> onSave,
                QWidget* parent = nullptr);
    DialogActionButton* button() const { return m_button; }
    void show(bool busy, bool enabled);

private:
    DialogActionButton* m_button;
    SmallSpinner* m_spinner;
};

// The seconds in the current language: "60 s", "60 с".
QString pollSecondsText(qint64 seconds);

} // namespace zt
