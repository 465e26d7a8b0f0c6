#pragma once

#include <QtCore/QJsonObject>
#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

class DeviceStateRow;
class SignalBars;

// The state of one device: its title over a radar mark and the eight rows of temperature,
// signal, channel connection, battery, tamper, external power, alarm volume and duration.
class DeviceStatePanel : public QWidget
{
public:
    explicit DeviceStatePanel(const QJsonObject& device, QWidget* parent = nullptr);

    QString title() const;
    const QList<DeviceStateRow*>& rows() const { return m_rows; }
    // The text a plain row shows, by its place (0…7); empty for the signal's bars.
    QString rowText(int row) const;
    SignalBars* signalBars() const { return m_bars; }

private:
    QLabel* m_title;
    QList<DeviceStateRow*> m_rows;
    SignalBars* m_bars = nullptr;
};

} // namespace zt
