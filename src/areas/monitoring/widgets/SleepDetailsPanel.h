#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace zt {

class DialogActionButton;
class SleepCountdownText;
class TimeSource;

// The right panel of the sleep tab, 360 wide: the selected object's time left in large type,
// the reason, when it wakes and "Wake the object" in the accent colour, which reads
// "Turning off..." and is disabled while a wake-up runs; "No object selected" without one.
class SleepDetailsPanel : public QWidget
{
public:
    static constexpr int kWidth = 360;

    SleepDetailsPanel(TimeSource& time, std::function<void(const MonitoredObject&)> onWake,
                      QWidget* parent = nullptr);

    // Laid out again only when the object, the wake-up or the accent changes.
    void showObject(const std::optional<MonitoredObject>& object, bool waking);

    QString message() const;
    SleepCountdownText* countdown() const { return m_countdown; }
    QString reasonText() const;
    QString wakesAtText() const;
    DialogActionButton* wakeButton() const { return m_wake; }
    QString wakeButtonText() const;

private:
    TimeSource& m_time;
    std::function<void(const MonitoredObject&)> m_onWake;
    std::optional<MonitoredObject> m_object;
    bool m_waking = false;
    bool m_accent = false;
    bool m_shown = false;
    QVBoxLayout* m_column;
    QLabel* m_message = nullptr;
    SleepCountdownText* m_countdown = nullptr;
    QLabel* m_reason = nullptr;
    QLabel* m_wakesAt = nullptr;
    DialogActionButton* m_wake = nullptr;
    QLabel* m_wakeLabel = nullptr;
};

} // namespace zt
