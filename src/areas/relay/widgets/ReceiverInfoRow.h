#pragma once

#include "kit/components/Surface.h"

#include <optional>

class QLabel;

namespace zt {

// One setting or state of a receiver: the label in grey over the value, in the value's colour
// or white; an empty value shows "—". Outside a group it is a card of its own.
class ReceiverInfoRow : public Surface
{
public:
    ReceiverInfoRow(const QString& label, const QString& value, bool inGroup,
                    std::optional<QColor> valueColour = std::nullopt, QWidget* parent = nullptr);

    QString label() const;
    QString value() const;
    QColor valueColour() const;

private:
    QLabel* m_label;
    QLabel* m_value;
};

} // namespace zt
