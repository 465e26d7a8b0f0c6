#pragma once

#include "api/WsStatus.h"

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class DispatcherPill;
class TooltipIconButton;

// The side panel's header strip: the teams icon, "RESPONSE TEAMS AND ALARMS", the link badge
// ("ONLINE", "WAITING" or "OFFLINE" in the link's colour), and the refresh and show-all icon
// buttons.
class DispatcherPanelHeader : public QWidget
{
public:
    DispatcherPanelHeader(std::function<void()> refresh, std::function<void()> showAll,
                          QWidget* parent = nullptr);

    void setLink(WsStatus status, quint32 accent);

    DispatcherPill* badge() const { return m_badge; }
    TooltipIconButton* refreshButton() const { return m_refresh; }
    TooltipIconButton* showAllButton() const { return m_showAll; }

private:
    AppIcon* m_icon;
    DispatcherPill* m_badge;
    TooltipIconButton* m_refresh;
    TooltipIconButton* m_showAll;
};

} // namespace zt
