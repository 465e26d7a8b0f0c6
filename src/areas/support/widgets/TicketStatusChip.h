#pragma once

#include <QtWidgets/QPushButton>

class QVariantAnimation;

namespace zt {

// One status of the filter row: filled with the accent and black text while selected, dark with
// a thin border and grey text otherwise; a change of selection moves between the two over
// 200 ms, so the eye follows which filter took over.
class TicketStatusChip : public QPushButton
{
public:
    static constexpr int kFadeMs = 200;

    TicketStatusChip(const QString& label, bool selected, QWidget* parent = nullptr);

    // Starts the move to the other look; the same selection again changes nothing.
    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }
    // How far the chip is towards the selected look, 0 to 1.
    qreal selectedShare() const { return m_share; }
    QColor fill() const;
    QColor ink() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* m_fade;
    qreal m_share;
};

} // namespace zt
