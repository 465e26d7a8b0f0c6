#pragma once

#include "kit/components/Surface.h"

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class PanelIconButton;

// One line of a device's overview: a grey icon in its tile, the label over the value ("—" when
// empty), and for a copyable value a "Copy" button that hands the value to onCopy.
class DeviceInfoRow : public Surface
{
public:
    DeviceInfoRow(const QString& icon, const QString& label, const QString& value,
                  std::optional<QColor> valueColour, bool copyable,
                  std::function<void(const QString&)> onCopy, QWidget* parent = nullptr);

    QString label() const;
    QString shownValue() const;
    QColor valueColour() const;
    // Absent unless the row is copyable.
    PanelIconButton* copyButton() const { return m_copy; }

private:
    QLabel* m_label;
    QLabel* m_value;
    PanelIconButton* m_copy = nullptr;
};

} // namespace zt
