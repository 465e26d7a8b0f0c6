#pragma once

#include "kit/components/Surface.h"

#include <functional>
#include <optional>

class QLabel;

namespace zt {

// The number a receiver knows an object by: the label in grey over the number, or, in amber,
// which number goes out in its place. With an edit action the row takes a tap, Space and Enter,
// and shows an arrow.
class ObjectReceiverNumberRow : public Surface
{
public:
    // ownNumber: the number forwarding sends without one at the receiver; empty when none.
    ObjectReceiverNumberRow(const QString& label, const std::optional<QString>& numberAtReceiver,
                            const QString& ownNumber, std::function<void()> onEdit,
                            QWidget* parent = nullptr);

    QString label() const;
    QString value() const;
    QColor valueColour() const;
    bool hasArrow() const { return m_arrow; }

private:
    QLabel* m_label;
    QLabel* m_value;
    bool m_arrow;
};

} // namespace zt
