#pragma once

#include <QtWidgets/QLayout>

#include <QtCore/QList>

namespace zt {

// Lays its widgets out left to right and starts a new row where the next one would not fit,
// as chips of varying width need; each row starts at the left, or stands centred. The height
// follows the width.
class WrapLayout : public QLayout
{
public:
    WrapLayout(int spacing, int rowSpacing, QWidget* parent = nullptr);
    ~WrapLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    // A row of tiles under a centred panel: each row, the last short one too, stands centred.
    void setRowsCentred(bool centred);

    // Removes every widget it holds, hidden at once and deleted once control is back in the
    // event loop.
    void clearWidgets();

private:
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    int m_spacing;
    int m_rowSpacing;
    bool m_centred = false;
};

} // namespace zt
