#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class TabStripItem : public Surface
{
public:
    TabStripItem(const QString& title, bool selected, std::function<void()> onPress,
                 QWidget* parent = nullptr);

    QString title() const;
    QColor titleColour() const;
    int titleWeight() const;

private:
    QLabel* m_label;
};

} // namespace zt
