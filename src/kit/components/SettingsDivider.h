#pragma once

#include <QtWidgets/QWidget>

namespace zt {

// The thin line between two rows of a settings card, starting where the rows' texts start.
class SettingsDivider : public QWidget
{
public:
    static constexpr int kIndent = 16;

    explicit SettingsDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zt
