/*
 * Builds one row of widgets per client user, in the order of the list, once and for all in the
 * constructor. A press on a row's chip or remove button goes back to the owner through a callback
 * with that row's user; nothing here changes a user or repaints a row, so changed data needs a new
 * table. The widgets are also kept in lists for access by row number.
 */
#include "areas/objects/widgets/access/ClientUsersTable.h"

#include "areas/devices/access/AccessTimes.h"
#include "areas/devices/texts/DeviceAccessTexts.h"
#include "areas/objects/widgets/access/AccessTableLook.h"
#include "base/Palette.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace client_users_table {

// The text and colour show the present state, while the tooltip and accessible name say what a
// press does: for an admin the chip reads yes in blue and offers to revoke. The label is handed
// back through text.
Surface* makeAdminChip(bool admin, std::function<void()> onPress, QLabel*& text, QWidget* parent)
{
    const QColor ink = colourAt(admin ? palette::accentBlue : palette::secondaryText);
    auto* chip = new Surface(parent);
    chip->setObjectName(QStringLiteral("clientAdminChip"));
    chip->setRadius(8);
    chip->setFill(withOpacity(ink, 0.12));
    chip->setHoverOverlay(colourAt(palette::white, 0.06));
    chip->setKeyboardFocusRing(colourAt(palette::white));
    chip->setFocusPolicy(Qt::TabFocus);
    chip->setFixedHeight(26);
    const QString tip = admin ? DeviceAccessTexts::revokeAdmin() : DeviceAccessTexts::makeAdmin();
    chip->setToolTip(plainToolTip(tip));
    chip->setAccessibleName(tip);
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(4);
    row->addWidget(makeIcon(QStringLiteral("shieldUser"), 14, ink, chip));
    text =
        makeLabel(admin ? CommonTexts::yes() : CommonTexts::no(), 12, QFont::DemiBold, ink, chip);
    row->addWidget(text);
    chip->setOnPress(std::move(onPress));
    return chip;
}

} // namespace client_users_table

ClientUsersTable::ClientUsersTable(const QList<ClientUser>& users,
                                   std::function<void(const ClientUser&)> onToggleAdmin,
                                   std::function<void(const ClientUser&)> onRemove, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("clientUsersTable"));
    // The frame and the rows take this same list, so the cells given to makeRow below must keep
    // its order.
    const QList<access_table::Column> columns{{DeviceAccessTexts::emailColumn(), 3, false},
                                              {DeviceAccessTexts::invitedColumn(), 2, false},
                                              {DeviceAccessTexts::adminColumn(), 1, false},
                                              {DeviceAccessTexts::actionsColumn(), 1, true}};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // makeFrame sets this to the layout that takes the rows, so it has to run before the loop.
    QBoxLayout* rows = nullptr;
    column->addWidget(access_table::makeFrame(columns, rows, this));
    for (const ClientUser& user : users) {
        LineClampedText* email = access_table::outsideCell(user.email, QFont::DemiBold, this);
        LineClampedText* time =
            access_table::outsideCell(invitedAtText(user.invitedAt), QFont::Normal, this);
        QLabel* chipText = nullptr;
        // Both handlers copy the user and the callback, since a press comes after the
        // constructor's arguments may be gone.
        Surface* chip = client_users_table::makeAdminChip(
            user.clientAdmin, [onToggleAdmin, user] { onToggleAdmin(user); }, chipText, this);
        Surface* remove = access_table::makeRedTextButton(
            DeviceAccessTexts::removeAccess(), [onRemove, user] { onRemove(user); }, this);
        // An account without an e-mail can be neither changed nor removed: nothing to press.
        if (user.email.isEmpty()) {
            for (Surface* inert : {chip, remove}) {
                inert->setPressable(false);
                // Takes back the Tab focus that makeAdminChip gave the chip, so the keyboard skips
                // it.
                inert->setFocusPolicy(Qt::NoFocus);
            }
        }
        auto* chipCell = new QWidget(this);
        auto* chipLine = new QHBoxLayout(chipCell);
        chipLine->setContentsMargins(0, 0, 0, 0);
        chipLine->addWidget(chip);
        chipLine->addStretch(1);
        rows->addWidget(access_table::makeRow(columns, {email, time, chipCell, remove}, this));
        // The five lists grow together, so index 2 in each belongs to the third row. rowCount()
        // counts the e-mails alone, and a row left out of one list would shift the accessors.
        m_emails.append(email);
        m_times.append(time);
        m_chips.append(chip);
        m_chipTexts.append(chipText);
        m_remove.append(remove);
    }
}

} // namespace zt
