#pragma once

#include "kit/components/OverlayDialog.h"

#include <functional>

class QLabel;
class QVBoxLayout;

namespace zt {

class OutputSaveBar;
class Surface;
class TimeSource;
class WholeBodyScroll;

// The modal frame of the output editor and the OPV dialog, at most 560 × 720: the title (two
// lines at most) with "Close", then either the given children in a list that takes the height
// it needs and scrolls beyond it, with the save bar under it, or a fixed body in their place.
// While locked (a save runs) the list takes no input, "Close", Escape and a click beside it do
// nothing and Save turns into a spinner. It answers true only when its owner says so after a
// save; any other close answers false.
class OutputDialogFrame : public OverlayQuestion<bool>
{
public:
    static constexpr int kMaxWidth = 560;
    static constexpr int kMaxHeight = 720;

    OutputDialogFrame(QWidget* host, TimeSource& time, const QString& title);

    // The list in place of what was shown before, keeping its scroll and the keyboard on the
    // control of the same name.
    void setChildren(const QList<QWidget*>& children);
    // A fixed body in place of the list and the save bar.
    void setBody(QWidget* body);
    void setLocked(bool locked);
    // Save is offered only with an action.
    void setOnSave(std::function<void()> onSave);
    void open();

    bool isLocked() const { return m_locked; }
    QString title() const;
    Surface* closeButton() const { return m_close; }
    OutputSaveBar* saveBar() const { return m_save; }
    QWidget* list() const { return m_list; }
    QWidget* fixedBody() const { return m_body; }

protected:
    void dismiss() override;

private:
    void refit();

    QLabel* m_title;
    Surface* m_close;
    WholeBodyScroll* m_scroll;
    QWidget* m_list = nullptr;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_column;
    OutputSaveBar* m_save;
    std::function<void()> m_onSave;
    bool m_locked = false;
};

} // namespace zt
