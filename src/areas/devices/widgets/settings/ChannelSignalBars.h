#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace zt {

// Four rounded bars side by side on a common bottom line; bar j is lit in the colour while j is
// below the count, dark otherwise. Compact in a channel row, large on the summary card.
class ChannelSignalBars : public QWidget
{
public:
    static constexpr int kBars = 4;
    enum class Size
    {
        compact,
        large,
    };

    ChannelSignalBars(int bars, const QColor& colour, Size size, QWidget* parent = nullptr);

    int litBars() const { return m_bars; }
    QColor barColour(int bar) const;
    // Bar j's height: 7 + 5·j compact, 14 + 12·j large.
    int barHeight(int bar) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int barWidth() const;
    int gap() const;

    int m_bars;
    QColor m_colour;
    Size m_size;
};

} // namespace zt
