#pragma once

#include "areas/company/teams/ResponseTeam.h"
#include "kit/components/OverlayDialog.h"

#include <functional>

class QLabel;

namespace zt {

class DialogActionButton;
class Surface;

// One team's details: its call sign as the title ("Response team" without one), the employee,
// the first phone, the vehicle, the plate, the availability and the id, "—" for what is empty.
// "Edit" closes it and asks for the editor; "Delete" asks "Delete the team?" and, on "Yes",
// asks for the deletion while the details stay open; "Close", Escape and a click beside the
// card close it.
class ResponseTeamDetailsDialog : public OverlayDialog
{
public:
    static constexpr int kBodyWidth = 460;

    ResponseTeamDetailsDialog(QWidget* host, const ResponseTeam& team, std::function<void()> onEdit,
                              std::function<void()> onDelete);

    void open() { present(); }
    bool isClosed() const { return m_closed; }

    QLabel* title() const { return m_title; }
    // The entries' labels and values, in order.
    QList<QPair<QString, QString>> entries() const;
    Surface* editButton() const { return m_edit; }
    Surface* deleteButton() const { return m_delete; }
    DialogActionButton* closeButton() const { return m_close; }
    // The confirmation while it is open.
    QWidget* deleteQuestion() const { return m_question; }

protected:
    void dismiss() override;

private:
    void askDelete();

    std::function<void()> m_onEdit;
    std::function<void()> m_onDelete;
    QLabel* m_title;
    QList<QPair<QLabel*, QLabel*>> m_entries;
    Surface* m_edit;
    Surface* m_delete;
    DialogActionButton* m_close;
    QPointer<QWidget> m_question;
    bool m_closed = false;
};

} // namespace zt
