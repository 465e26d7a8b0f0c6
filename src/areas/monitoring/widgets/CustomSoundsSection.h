#pragma once

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class DialogActionButton;

// What the own-sounds panel shows while no file is listed: a music note in a circle, what
// the panel is for, and "+ Add audio", which runs the action given.
class CustomSoundsSection : public QWidget
{
public:
    explicit CustomSoundsSection(std::function<void()> onAdd, QWidget* parent = nullptr);

    DialogActionButton* addButton() const { return m_add; }

private:
    DialogActionButton* m_add;
};

} // namespace zt
