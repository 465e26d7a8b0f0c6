#pragma once

#include <QtWidgets/QScrollArea>

namespace zt {

// The scrolling column of the contacts panes and the add dialog: no frame, the page's ground
// showing through, the slim dark bar, never sideways. A form scroll asks for the whole of its
// form, so that a dialog holding it is as tall as its fields while the window has the room.
class ContactsScroll : public QScrollArea
{
public:
    enum class Hint
    {
        toolkit,
        wholeContent,
    };

    explicit ContactsScroll(QWidget* parent = nullptr, Hint hint = Hint::toolkit);

    // Scrolls the widget over whatever ground lies beneath: the page, or a dialog's card.
    void setContent(QWidget* content);

    QSize sizeHint() const override;

private:
    Hint m_hint;
};

} // namespace zt
