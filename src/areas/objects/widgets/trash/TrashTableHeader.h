#pragma once

#include <QtWidgets/QWidget>

namespace zt {

// The titles above the bin's rows, in upper case, at the rows' own columns (TrashColumns).
class TrashTableHeader : public QWidget
{
public:
    explicit TrashTableHeader(QWidget* parent = nullptr);

    // As drawn, left to right; the action column has none.
    QStringList titles() const { return m_titles; }
    // The room the rows' scroll bar takes at the right, so that the columns line up.
    void setRightMargin(int margin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // In the language the header was made in, as every text of a page.
    QStringList m_titles;
    int m_rightMargin = 0;
};

} // namespace zt
