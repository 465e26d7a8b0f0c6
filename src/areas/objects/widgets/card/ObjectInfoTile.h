#pragma once

#include "areas/objects/widgets/card/ObjectInfoItem.h"

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class TooltipIconButton;

// One line of the about tab: icon, caption and value ("—" when empty), and at the right a slot
// that holds a copy button when a copy action is given and stays empty otherwise, so that the
// values of all lines start and end alike.
class ObjectInfoTile : public QWidget
{
public:
    static constexpr int kCopySlotWidth = 44;

    ObjectInfoTile(const ObjectInfoItem& item, std::function<void()> onCopy = {},
                   QWidget* parent = nullptr);

    QString labelText() const;
    QString valueText() const;
    TooltipIconButton* copyButton() const { return m_copy; }
    QWidget* copySlot() const { return m_slot; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label;
    QLabel* m_value;
    QWidget* m_slot;
    TooltipIconButton* m_copy = nullptr;
};

} // namespace zt
