#pragma once

#include "kit/components/Surface.h"

#include <functional>
#include <optional>

class QLabel;

namespace zt {

// A monitoring tab with an optional count pill.
class TabCountBadge : public Surface
{
public:
    TabCountBadge(const QString& label, std::optional<int> count, const QColor& badgeColour,
                  bool selected, std::function<void()> onPress, QWidget* parent = nullptr);

    // What the pill shows; empty when there is no pill.
    static QString countText(std::optional<int> count);

    bool hasPill() const { return m_pill != nullptr; }
    QString pillText() const;
    QColor pillColour() const;

private:
    Surface* m_pill = nullptr;
    QLabel* m_pillLabel = nullptr;
};

} // namespace zt
