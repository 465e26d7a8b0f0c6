#pragma once

#include "areas/devices/config/DeviceConfigMode.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/widgets/config/DeviceConfigDialogs.h"
#include "kit/screen/Screen.h"
#include "l10n/AppLocale.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

class QVBoxLayout;

namespace zt {

class ConfigLockNotice;
class DeviceHistoryEntryCard;
class DeviceRecordCard;
class DeviceUsersTable;
class TabMessageView;
class ProviderScope;
class RecordGrid;
class ToolbarButton;

// The zones, groups, users or event history of one object's device. For a hub it shows the device
// chosen in the card (the hub's own device while none is). It loads when it starts and again when
// it is handed an object that differs in id, device id, kind or partition, or when the card chooses
// another device; live zone and group states from the alerts channel take the place of the
// loaded records while there are any. Changes go through dialogs and are refused, with the
// reason as a toast, while the device is offline, armed or in an unknown state.
class DeviceConfigScreen : public Screen
{
public:
    enum class View
    {
        progress,
        loadError,
        notFound,
        records
    };

    DeviceConfigScreen(ProviderScope& scope, const MonitoredObject& object, DeviceConfigMode mode,
                       QWidget* parent = nullptr);

    void setObject(const MonitoredObject& object);
    // The dialogs that change records; the console's own unless a test gives others.
    void setDialogs(DeviceConfigDialogs dialogs);

    // The records loaded anew; completes once they are shown.
    QFuture<void> reload();
    // The header's "Refresh": the device is asked for its records again.
    QFuture<void> reread();

    void createRecord();
    void editRecord(const QJsonObject& record);
    void showRecordDetails(const QJsonObject& record);
    void armGroup(const QJsonObject& record);
    void uploadIcon(const QJsonObject& record);
    // An empty record adds a user.
    void openUserDialog(const QJsonObject& user);
    void changePin(const QJsonObject& user);
    void deleteUser(const QJsonObject& user);

    DeviceConfigMode mode() const { return m_mode; }
    const MonitoredObject& object() const { return m_object; }
    const QString& deviceId() const { return m_deviceId; }
    bool isBusy() const { return m_busy; }
    const QMap<int, QString>& partitionNames() const { return m_partitionNames; }
    View view() const { return m_view; }
    // The records the screen shows now, before the disabled ones are left out.
    const QList<QJsonObject>& shownRecords() const { return m_raw; }

    // None while not shown.
    ToolbarButton* addButton() const { return m_add; }
    ToolbarButton* refreshButton() const { return m_refresh; }
    ConfigLockNotice* notice() const { return m_notice; }
    TabMessageView* messageView() const { return m_error; }
    DeviceUsersTable* usersTable() const { return m_users; }
    QList<DeviceRecordCard*> cards() const;
    // The event history's cards, in the order the service sent the events.
    const QList<DeviceHistoryEntryCard*>& historyCards() const { return m_historyCards; }
    // How many cards the screen has ever made: live messages reuse the cards it shows.
    int cardsMade() const { return m_cardsMade; }
    // The grey text of a grid without records, or of the users table's "No users found".
    QString emptyText() const;

protected:
    void start() override;

private:
    struct Records
    {
        bool loading = true;
        QList<QJsonObject> list;
        std::optional<QString> failure;
    };
    // What decides the widgets of the records view; equal shapes keep them.
    struct Shape
    {
        View view = View::progress;
        bool canAdd = false;
        bool addEnabled = false;
        bool addUser = false;
        bool busy = false;
        std::optional<QString> notice;
        bool mayEdit = false;
        bool iconOffered = false;
        int count = -1;
        std::optional<AppLocale> locale;

        bool operator==(const Shape&) const = default;
    };

    QFuture<void> load(bool reread);
    void loadPartitionNames();
    void subscribe();
    void render();
    void build(const Shape& shape, const QList<QJsonObject>& visible);
    void updateInPlace(const QList<QJsonObject>& visible);
    QWidget* buildHeader(const Shape& shape);
    QWidget* buildBody(const Shape& shape, const QList<QJsonObject>& visible);
    DeviceRecordCard* makeCard(const QJsonObject& record, const Shape& shape);
    QWidget* buildHistory(const QList<QJsonObject>& entries);
    void clear();
    bool guardChange();
    void tell(const QString& text);
    std::optional<QString> currentNotice() const;
    bool mayEdit() const;
    ZoneGroupEditorInputs editorInputs(const QJsonObject& record, bool isNew) const;

    ProviderScope& m_scope;
    MonitoredObject m_object;
    DeviceConfigMode m_mode;
    DeviceConfigDialogs m_dialogs;
    QString m_deviceId;
    bool m_deviceIdKnown = false;
    Records m_records;
    // Counts the loads, so that only the newest one lands.
    quint64 m_load = 0;
    quint64 m_namesLoad = 0;
    bool m_busy = false;
    QMap<int, QString> m_partitionNames;
    QList<QJsonObject> m_raw;
    View m_view = View::progress;
    std::optional<Shape> m_shape;

    QVBoxLayout* m_column = nullptr;
    QWidget* m_content = nullptr;
    ToolbarButton* m_add = nullptr;
    ToolbarButton* m_refresh = nullptr;
    ConfigLockNotice* m_notice = nullptr;
    TabMessageView* m_error = nullptr;
    DeviceUsersTable* m_users = nullptr;
    RecordGrid* m_grid = nullptr;
    QWidget* m_empty = nullptr;
    QList<DeviceHistoryEntryCard*> m_historyCards;
    // The events the history's cards show.
    QList<QJsonObject> m_history;
    int m_cardsMade = 0;
};

} // namespace zt
