#pragma once

#include "areas/company/teams/ResponseTeam.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QComboBox>

#include <functional>
#include <optional>

namespace zt {

// A drop-down of response teams, 48 px high, filling its width: one item per team in the list's
// order, its value the team's id and its label responseTeamLabel, on one line and cut with an
// ellipsis (the whole label in the tooltip). The hint shows in grey while no team is the value.
// Choosing a team, with the mouse or from the keyboard in the open list, reports its id, also
// when it is the team shown; showing a value reports nothing. A closed drop-down changes nothing
// under the arrow keys or the wheel: they open it, or scroll what holds it.
class ResponseTeamDropdown : public QComboBox
{
public:
    explicit ResponseTeamDropdown(QWidget* parent = nullptr);

    // Disabled, or without teams, it cannot be opened and reports nothing. No hint is
    // "Not selected...".
    void setTeams(const std::optional<QString>& value, const QList<ResponseTeam>& teams,
                  const std::optional<QString>& hint, bool enabled);
    void setOnChanged(std::function<void(const std::optional<QString>&)> onChanged);

    std::optional<QString> value() const;
    QStringList itemLabels() const;
    QStringList itemIds() const;
    // The text the closed drop-down shows: the value's label, or the hint.
    QString shownText() const;
    QString hint() const { return placeholderText(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshToolTip();

    std::function<void(const std::optional<QString>&)> m_onChanged;
    QStringList m_labels;
};

} // namespace zt
