/*
 * Lays out one team as five columns of equal width: the employee with an icon, the call sign, the
 * first phone, the vehicle and the availability switch. Presses on the text pass through to the
 * row and open the team, while the switch handles its own. The row never changes availability
 * itself: it passes the wanted state to onSwitch and keeps showing the old one.
 */
#include "areas/company/widgets/teams/ResponseTeamRow.h"

#include "areas/company/teams/ResponseTeamCells.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/SvgIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

namespace {

// Makes a text cell that lets the mouse through, so hover and press act on the whole row. Its
// width hint is ignored; otherwise a long name would take space from the other columns and the
// rows would not line up.
LineClampedText* teamCell(const QString& text, int maxLines, QWidget* parent)
{
    auto* cell = new LineClampedText(responseTeamShown(text), maxLines, parent);
    cell->setStyleSheet(QStringLiteral("color: white; font-size: 14px;"));
    cell->setAttribute(Qt::WA_TransparentForMouseEvents);
    cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return cell;
}

} // namespace

ResponseTeamRow::ResponseTeamRow(const ResponseTeam& team, std::function<void()> onOpen,
                                 std::function<void(bool)> onSwitch, QWidget* parent)
    : Surface(parent), m_team(team)
{
    setObjectName(QStringLiteral("responseTeamRow"));
    setUnderline(QColor(0x1A, 0x2C, 0x3E), 1);
    setHoverOverlay(QColor(255, 255, 255, 10));
    setKeyboardFocusRing(colourAt(palette::white));
    setOnPress(std::move(onOpen));
    setMinimumHeight(52);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);

    auto* employee = new QWidget(this);
    employee->setAttribute(Qt::WA_TransparentForMouseEvents);
    employee->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* employeeRow = new QHBoxLayout(employee);
    employeeRow->setContentsMargins(0, 0, 0, 0);
    employeeRow->setSpacing(8);
    auto* avatar = new Surface(employee);
    avatar->setFixedSize(22, 22);
    // Half of 22, which makes the square a circle. The margins of 4 on each side then leave 14,
    // the size of the icon.
    avatar->setRadius(11);
    avatar->setFill(QColor(0x1A, 0x2C, 0x3E));
    auto* avatarBox = new QHBoxLayout(avatar);
    avatarBox->setContentsMargins(4, 4, 4, 4);
    avatarBox->addWidget(
        new SvgIcon(QStringLiteral("user"), 14, colourAt(palette::white), BoxFit::contain, avatar));
    employeeRow->addWidget(avatar, 0, Qt::AlignVCenter);
    // The order of appending is the order cellTexts() reports: employee, call sign, phone,
    // vehicle.
    m_cells.append(teamCell(team.employeeName, 1, employee));
    employeeRow->addWidget(m_cells.last(), 1);
    // Each of the five columns has stretch 1. In a row 672 wide, the margins take 24 and the four
    // gaps 48, so each column gets 120.
    row->addWidget(employee, 1);

    for (const QString& text :
         {team.callSign, responseTeamFirstPhone(team), responseTeamVehicleLine(team)}) {
        m_cells.append(teamCell(text, 2, this));
        row->addWidget(m_cells.last(), 1);
    }

    // Not made transparent for the mouse like the employee cell, since that attribute also covers
    // children and the switch would get no clicks.
    auto* switchCell = new QWidget(this);
    switchCell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* switchRow = new QHBoxLayout(switchCell);
    switchRow->setContentsMargins(0, 0, 0, 0);
    m_switch = new ToggleSwitch(team.enabled, colourAt(accentColour()), 0.75, switchCell);
    m_switch->setObjectName(QStringLiteral("responseTeamAvailability"));
    m_switch->setOnToggled([this, onSwitch = std::move(onSwitch)](bool wanted) {
        // The switch goes back at once, because a tap is only a request. Tapping a disabled team
        // gives wanted = true: the switch returns to off, and onSwitch(true) asks for the change.
        m_switch->setChecked(!wanted);
        if (onSwitch)
            onSwitch(wanted);
    });
    switchRow->addWidget(m_switch, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(switchCell, 1);
}

QStringList ResponseTeamRow::cellTexts() const
{
    QStringList texts;
    for (const LineClampedText* cell : m_cells)
        texts.append(cell->fullText());
    texts.append(m_switch->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    return texts;
}

} // namespace zt
