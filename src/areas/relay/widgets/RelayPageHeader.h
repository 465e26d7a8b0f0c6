#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class SmallSpinner;
class TimeSource;
class TooltipIconButton;

// The head of the forwarding page: the workstation's id at the left, the title in the middle and
// the reload from the server at the right, which turns into a spinner while a load runs; under
// them the one tab "Zorvel Cloud" and a line.
class RelayPageHeader : public QWidget
{
public:
    // The time outlives the header.
    RelayPageHeader(TimeSource& time, std::function<void()> onReload, QWidget* parent = nullptr);

    void showLoad(bool loading, const std::optional<QString>& machineId);

    QLabel* workstationLabel() const { return m_workstation; }
    TooltipIconButton* reloadButton() const { return m_reload; }
    SmallSpinner* spinner() const { return m_spinner; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_workstation;
    TooltipIconButton* m_reload;
    SmallSpinner* m_spinner;
};

} // namespace zt
