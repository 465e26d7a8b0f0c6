#pragma once

#include "areas/journal/widgets/JournalTableGeometry.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

namespace zt {

// The journal table's title row: each column's title, then a handle that resizes the column
// to its left as it is dragged. With the keyboard, Left and Right choose a column and Ctrl+Left
// and Ctrl+Right narrow or widen it.
class JournalTableHeader : public QWidget
{
public:
    static constexpr int kHeight = 44;
    static constexpr int kKeyStep = 10;

    explicit JournalTableHeader(QWidget* parent = nullptr);

    void setGeometryOf(const JournalTableGeometry& geometry);
    // Called for each move of a drag by that many logical pixels.
    void setOnResize(std::function<void(JournalColumn, double)> onResize)
    {
        m_onResize = std::move(onResize);
    }
    std::optional<JournalColumn> handleAt(const QPoint& point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    JournalTableGeometry m_geometry;
    std::function<void(JournalColumn, double)> m_onResize;
    std::optional<JournalColumn> m_dragging;
    double m_dragX = 0;
    JournalColumn m_keyColumn = JournalColumn::notifiedAt;
};

QString journalColumnTitle(JournalColumn column);

} // namespace zt
