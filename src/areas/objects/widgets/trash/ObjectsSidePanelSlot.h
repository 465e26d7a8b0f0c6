#pragma once

#include <QtWidgets/QWidget>

namespace zt {

// Holds the place of the objects filter column at the left edge of the bin page, 320 wide,
// until that column itself takes it. It shows nothing.
class ObjectsSidePanelSlot : public QWidget
{
public:
    static constexpr int kWidth = 320;

    explicit ObjectsSidePanelSlot(QWidget* parent = nullptr);
};

} // namespace zt
