#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

// One option of a segmented switch: a label of at most two lines over a 2 px line, both in
// the accent while selected.
class SegmentedOptionButton : public QWidget
{
public:
    static constexpr int kInset = 8;
    static constexpr int kLineHeight = 2;
    static constexpr int kMaxLines = 2;

    explicit SegmentedOptionButton(const QString& label = {}, bool selected = false,
                                   std::function<void()> onTap = {}, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setSelected(bool selected);
    void setOnTap(std::function<void()> onTap);

    const QString& label() const { return m_label; }
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    QColor labelColour() const;
    // Clear while not selected.
    QColor lineColour() const;
    // The label as drawn in the given width: at most two lines, the last cut with an ellipsis.
    QStringList lines(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void readAccent();

    QString m_label;
    bool m_selected;
    std::function<void()> m_onTap;
    bool m_hovered = false;
    bool m_pressed = false;
    QColor m_accent;
};

} // namespace zt
