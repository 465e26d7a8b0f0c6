#pragma once

#include "areas/devices/settings/MaintenanceNotifier.h"
#include "kit/screen/Screen.h"

class QLabel;
class QVBoxLayout;

namespace zt {

class DangerActionTile;
class MaintenanceActionRow;
class ProviderScope;
class TimeSource;

// What the three maintenance sections of a device share: the device's one command notifier,
// whose outcome the open section shows once as a toast, and a layout made anew with each state.
class MaintenancePanel : public Screen
{
public:
    const QString& deviceId() const { return m_deviceId; }

protected:
    MaintenancePanel(ProviderScope& scope, const QString& deviceId, QWidget* parent);

    const MaintenanceState& commands() const;
    MaintenanceNotifier& notifier() const;
    // Lays the section's blocks out for the current state.
    virtual QWidget* blocks() = 0;
    void render();

    ProviderScope& m_scope;
    TimeSource& m_time;

private:
    QString m_deviceId;
    QVBoxLayout* m_column;
    QWidget* m_blocks = nullptr;
};

// Fire reset: asks only while one of the device's live zones is in a fire state, and otherwise
// says there is nothing to reset and sends nothing. Being armed changes nothing here.
class FireResetPanel : public MaintenancePanel
{
public:
    FireResetPanel(ProviderScope& scope, const QString& deviceId, QWidget* parent = nullptr);

    MaintenanceActionRow* row() const { return m_row; }
    QString hint() const;
    // The row's action; completes when the question and any command are over.
    QFuture<void> ask();

protected:
    QWidget* blocks() override;

private:
    MaintenanceActionRow* m_row = nullptr;
    QLabel* m_hint = nullptr;
};

// Reboot: unavailable while the object is armed.
class RebootPanel : public MaintenancePanel
{
public:
    RebootPanel(ProviderScope& scope, const QString& deviceId, bool armed,
                QWidget* parent = nullptr);

    MaintenanceActionRow* row() const { return m_row; }
    QString hint() const;
    QFuture<void> ask();

protected:
    QWidget* blocks() override;

private:
    bool m_armed;
    MaintenanceActionRow* m_row = nullptr;
    QLabel* m_hint = nullptr;
};

// Factory reset: under "DANGER ZONE", unavailable while armed, and sent only after the typed
// confirmation.
class FactoryResetPanel : public MaintenancePanel
{
public:
    FactoryResetPanel(ProviderScope& scope, const QString& deviceId, const QString& siteName,
                      bool armed, QWidget* parent = nullptr);

    DangerActionTile* tile() const { return m_tile; }
    const QString& siteName() const { return m_siteName; }
    QString description() const;
    QFuture<void> ask();

protected:
    QWidget* blocks() override;

private:
    QString m_siteName;
    bool m_armed;
    DangerActionTile* m_tile = nullptr;
};

} // namespace zt
