#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace zt {

class WrapLayout;

// A titled group of command buttons on a dark box; the buttons wrap onto new rows when the
// box is narrow.
class CommandSection : public QWidget
{
public:
    CommandSection(const QString& title, const QColor& titleColour, QWidget* parent = nullptr);

    void addButton(QWidget* button);
    QString titleText() const;

private:
    WrapLayout* m_buttons;
};

} // namespace zt
