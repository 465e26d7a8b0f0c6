#pragma once

#include "kit/components/OverlayDialog.h"

#include <functional>

class QLabel;
class QVBoxLayout;

namespace zt {

class DialogActionButton;
class Surface;

// The frame of the employee dialogs: a card with corner radius 12, 24 from the window's sides
// and 32 from its top and bottom, at most the width given and 760 high; the title centred in
// 18 px with a close button at the right; the body scrolls; an optional footer button under it.
// The close button, Escape and a click beside the card close it with no result.
class EmployeesDialogFrame : public OverlayDialog
{
public:
    static constexpr int kMaxHeight = 760;

    EmployeesDialogFrame(QWidget* host, const QString& title, int maxWidth);

    void open();
    // Closes it now; a closed dialog is gone on the next turn of the loop.
    void close();
    bool isClosed() const { return m_closed; }
    QLabel* title() const { return m_title; }
    Surface* closeButton() const { return m_closeButton; }
    DialogActionButton* footerButton() const { return m_footer; }

protected:
    QVBoxLayout* body() const { return m_body; }
    // The footer button; without an action it is disabled.
    void setFooter(const QString& label, std::function<void()> action);
    void setFooterEnabled(bool enabled);
    // Places the card again after the body has grown or shrunk.
    void refit() { fitToHost(); }
    void dismiss() override { close(); }

private:
    QLabel* m_title;
    Surface* m_closeButton;
    QVBoxLayout* m_body;
    QVBoxLayout* m_column;
    DialogActionButton* m_footer = nullptr;
    std::function<void()> m_footerAction;
    bool m_closed = false;
};

// The small pieces the employee dialogs share.
// A grey caption over a field or a section, 13 px.
QLabel* employeeFormCaption(const QString& text, QWidget* parent);

} // namespace zt
