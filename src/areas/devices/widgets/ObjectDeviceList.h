#pragma once

#include <QtCore/QJsonObject>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace zt {

class DeviceListRow;
class DeviceStatePanel;
class SearchField;

// An object's devices, those with an id: a search over their rows, and beside them the state
// of the device chosen, or, until one is, of the first that matches the search. A device
// chosen stays beside the rows while the search hides it. Without a device with an id it reads
// "No devices found"; a search that matches none, "Nothing found". The rows are made once and
// the search only shows and hides them, so that typing stays quick over thousands of devices.
class ObjectDeviceList : public QWidget
{
public:
    explicit ObjectDeviceList(const QList<QJsonObject>& devices, QWidget* parent = nullptr);

    // Absent without a device to list.
    QLineEdit* search() const;
    // The rows the search shows now, in the object's order.
    QList<DeviceListRow*> rows() const;
    // The device whose state is shown; absent without a device to list.
    DeviceStatePanel* statePanel() const { return m_state; }
    // The id of the device shown beside the rows; empty without one.
    QString selectedId() const;
    // The device chosen by a tap (or select()); none until then.
    const std::optional<QString>& chosenId() const { return m_chosenId; }
    // "No devices found" or "Nothing found" while shown; empty otherwise.
    QString emptyText() const;
    // Chooses the listed device at the index, as its row's tap does.
    void select(int index);
    // Told the id of every device chosen from now on.
    void setOnSelected(std::function<void(const QString&)> onSelected)
    {
        m_onSelected = std::move(onSelected);
    }

private:
    void applySearch();
    void showSelected();

    QList<QJsonObject> m_devices;
    QStringList m_ids;
    QStringList m_searchTexts;
    QList<bool> m_matches;
    std::optional<QString> m_chosenId;
    int m_shown = -1;
    SearchField* m_search = nullptr;
    QVBoxLayout* m_stateBox = nullptr;
    QList<DeviceListRow*> m_rows;
    QLabel* m_nothing = nullptr;
    QLabel* m_noDevices = nullptr;
    DeviceStatePanel* m_state = nullptr;
    std::function<void(const QString&)> m_onSelected;
};

} // namespace zt
