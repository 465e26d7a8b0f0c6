#pragma once

#include <QtCore/QJsonObject>
#include <QtWidgets/QWidget>

#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace zt {

class DeviceListRow;
class DeviceStatePanel;

// An object's devices: a search field over their rows, and beside them the state of the
// chosen device (the first one until another is chosen).
class ObjectDeviceList : public QWidget
{
public:
    explicit ObjectDeviceList(const QList<QJsonObject>& devices, QWidget* parent = nullptr);

    QLineEdit* search() const { return m_search; }
    const QList<DeviceListRow*>& rows() const { return m_rows; }
    DeviceStatePanel* statePanel() const { return m_state; }
    QString selectedId() const { return m_selectedId; }
    void select(int index);
    // Told the id of every device chosen from now on.
    void setOnSelected(std::function<void(const QString&)> onSelected)
    {
        m_onSelected = std::move(onSelected);
    }

private:
    void rebuild();
    void showSelected();

    QList<QJsonObject> m_devices;
    QString m_selectedId;
    QLineEdit* m_search;
    QVBoxLayout* m_rowsBox;
    QVBoxLayout* m_stateBox;
    QList<DeviceListRow*> m_rows;
    // The device each row stands for.
    QList<int> m_rowDevices;
    DeviceStatePanel* m_state = nullptr;
    std::function<void(const QString&)> m_onSelected;
};

} // namespace zt
