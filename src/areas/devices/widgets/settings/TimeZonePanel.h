#pragma once

#include "app/state/ProviderScope.h"
#include "areas/devices/widgets/settings/SettingsPanelFrame.h"

#include <memory>
#include <optional>

class QLabel;

namespace zt {

class DeviceClockCard;
class RepeatingTimer;
class TimeZoneRow;
class TimeZoneSaveBar;

// The time zone section: the device's running clock at the offset it reports (or the factory
// 5), the notes, the 27 offsets to pick from and "Save" under them. Picking works while armed;
// saving does not. The clock moves on once a second while the panel exists.
class TimeZonePanel : public SettingsPanelFrame
{
public:
    TimeZonePanel(ProviderScope& scope, QString deviceId, bool armed, QWidget* parent = nullptr);
    ~TimeZonePanel() override;

    std::optional<int> reported() const { return m_reported; }
    int shownOffset() const;
    DeviceClockCard* clockCard() const { return m_clock; }
    QList<TimeZoneRow*> rows() const { return m_rows; }
    TimeZoneRow* row(int offset) const;
    QLabel* factoryNote() const { return m_factoryNote; }
    QLabel* armedNote() const { return m_armedNote; }
    TimeZoneSaveBar* saveBar() const { return m_save; }
    bool clockRunning() const;

private:
    void render();
    void tick();

    ProviderScope& m_scope;
    QString m_deviceId;
    bool m_armedFlag;
    std::optional<int> m_reported;
    DeviceClockCard* m_clock;
    QLabel* m_factoryNote;
    QLabel* m_armedNote;
    QList<TimeZoneRow*> m_rows;
    TimeZoneSaveBar* m_save;
    std::unique_ptr<RepeatingTimer> m_clockTimer;
    Subscription m_state;
    Subscription m_live;
    Subscription m_toasts;
};

} // namespace zt
