#pragma once

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class PrimaryActionButton;

// What the list of custom alert sounds shows while it is empty: a music note in a large circle,
// what the list is for, and "+ Add audio", which runs the action given.
class CustomSoundsSection : public QWidget
{
public:
    static constexpr int kCircle = 148;

    explicit CustomSoundsSection(std::function<void()> onAdd, QWidget* parent = nullptr);

    PrimaryActionButton* addButton() const { return m_add; }

private:
    PrimaryActionButton* m_add;
};

} // namespace zt
