#pragma once

#include <QtWidgets/QWidget>

namespace zt {

// Three bars of 4, 8 and 12 high, 2 wide and 2 apart, on a common bottom line: bar j is lit in
// the accent colour when the level is at least j. Levels of 3 and more light all, 0 and below
// none.
class SignalBars : public QWidget
{
public:
    static constexpr int kBars = 3;

    explicit SignalBars(int level, QWidget* parent = nullptr);

    int level() const { return m_level; }
    // How many bars are lit.
    int litBars() const;
    // The colour bar j (1…3) is painted in.
    QColor barColour(int bar) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_level;
};

} // namespace zt
