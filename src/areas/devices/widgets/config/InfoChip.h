#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

// A small pill with one grey fact of a card, such as "Zone: 3". The text is the service's and
// is shown plain, cut to a line's room.
class InfoChip : public Surface
{
public:
    // A longer text is cut with an ellipsis and shown whole as the tooltip.
    static constexpr int kMaxTextWidth = 260;

    explicit InfoChip(const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    QLabel* m_label;
};

} // namespace zt
