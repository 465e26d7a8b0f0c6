#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// The small square label in the header of the list in work that completes every incident in
// work: the accent, faint behind and a little stronger round its edge.
class FinishAllButton : public Surface
{
public:
    explicit FinishAllButton(std::function<void()> onPress, QWidget* parent = nullptr);

    void setAccent(const QColor& accent);
    QString text() const;

private:
    QLabel* m_label;
};

} // namespace zt
