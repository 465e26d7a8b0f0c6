#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class ToolbarButton;

// The head of the "Spaces" panel: its title and "Refresh", which does nothing while a load
// runs.
class SpacesPanelHeader : public QWidget
{
public:
    SpacesPanelHeader(bool loading, std::function<void()> onRefresh, QWidget* parent = nullptr);

    void setLoading(bool loading);

    QLabel* title() const { return m_title; }
    ToolbarButton* refreshButton() const { return m_refresh; }

private:
    QLabel* m_title;
    ToolbarButton* m_refresh;
};

} // namespace zt
