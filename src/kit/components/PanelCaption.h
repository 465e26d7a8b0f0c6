#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// The caption line over a block of a device's settings: grey, 11 px, medium weight, the letters
// 1.2 px apart, 16 px in from both sides and 8 px above what follows.
class PanelCaption : public QWidget
{
public:
    explicit PanelCaption(const QString& text, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }

private:
    QLabel* m_label;
};

// An explanatory paragraph of a confirmation: grey 14 px text, lines 1.4 apart, wrapping.
QLabel* hintText(const QString& text, QWidget* parent = nullptr);

} // namespace zt
