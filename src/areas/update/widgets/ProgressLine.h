#pragma once

#include <QtWidgets/QWidget>

#include <optional>

class QVariantAnimation;

namespace zt {

// A thin progress bar: filled to its fraction, or a segment sweeping along it while the
// fraction is unknown.
class ProgressLine : public QWidget
{
public:
    static constexpr int kHeight = 6;

    explicit ProgressLine(const QColor& fill, QWidget* parent = nullptr);

    void setFraction(std::optional<double> fraction);
    std::optional<double> fraction() const { return m_fraction; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    std::optional<double> m_fraction;
    QVariantAnimation* m_sweep;
};

} // namespace zt
