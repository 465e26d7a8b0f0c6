#pragma once

#include "areas/company/teams/ResponseTeamsPager.h"

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class Surface;

// The team list's pager: 32 px squares for the arrows and the pages, the current page in the
// accent colour, a disabled arrow at 30 % and deaf to taps, a grey "..." where pages are left
// out. Nothing at all for a single page.
class ResponseTeamsPagerBar : public QWidget
{
public:
    static constexpr int kButton = 32;

    explicit ResponseTeamsPagerBar(std::function<void(int)> onPage, QWidget* parent = nullptr);

    void setPages(int page, int totalPages);
    // The places of another list's rule (hubsPager, say), drawn alike.
    void setItems(const QList<ResponseTeamsPagerItem>& items);

    const QList<ResponseTeamsPagerItem>& items() const { return m_items; }
    // One per item, in order; an ellipsis is a Surface without a press.
    const QList<Surface*>& buttons() const { return m_buttons; }
    // "←", "1", "...", "→" as shown.
    QStringList labels() const;

private:
    std::function<void(int)> m_onPage;
    QList<ResponseTeamsPagerItem> m_items;
    QList<Surface*> m_buttons;
    bool m_set = false;
};

} // namespace zt
