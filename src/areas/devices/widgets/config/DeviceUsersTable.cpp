/*
 * Lists user records in a table view over a private model and puts real buttons into the cells of
 * its last column. setUsers() has the model turn each record into cell texts and then calls
 * placeActions(); the order matters, because the model's reset makes the view discard the buttons
 * of the previous rows. A pressed button looks up its row's record in the model and hands it to
 * the callback kept by the table.
 */
#include "areas/devices/widgets/config/DeviceUsersTable.h"

#include "areas/devices/texts/DeviceConfigTexts.h"
#include "areas/devices/widgets/config/DeviceUserCells.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QAbstractTableModel>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

namespace zt {

namespace device_users_table {

// The values are the column indexes of the model, the header sections and cellText(). The actions
// come last so that columnCount() can leave them off without moving the others.
enum Column
{
    numberColumn,
    nameColumn,
    tmCardColumn,
    groupsColumn,
    activeColumn,
    actionsColumn,
};

constexpr int kRowHeight = 44;
constexpr int kActionsWidth = 250;

// The record is kept whole for the callbacks, beside the texts worked out from it once per
// setUsers().
struct Row
{
    QJsonObject record;
    DeviceUserCells cells;
};

// A TM card keeps its last digits, the only ones shown: a narrow cell cuts its stars instead.
class LeftElidedDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The view elides at the right for its other columns, so the option is changed for this column
    // alone, after the base class has filled it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideLeft;
    }
};

// A text button of a row: Tab reaches it, Enter and Space press it.
Surface* makeRowButton(const QString& label, const QColor& ink, std::function<void()> onPress,
                       QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setRadius(6);
    button->setBorder(withOpacity(ink, 0.5));
    button->setHoverOverlay(colourAt(palette::white, 0.06));
    button->setKeyboardFocusRing(colourAt(palette::white));
    button->setAccessibleName(label);
    button->setFixedHeight(28);
    // A mouse press does not give the button the focus.
    button->setFocusPolicy(Qt::TabFocus);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(8, 0, 8, 0);
    QLabel* text = makeLabel(label, 12, QFont::DemiBold, ink, button);
    text->setAlignment(Qt::AlignCenter);
    row->addWidget(text);
    button->setOnPress(std::move(onPress));
    return button;
}

} // namespace device_users_table

using namespace device_users_table;

// The rows of the table as their cells read; the record of each stays with it for the actions.
class DeviceUsersModel : public QAbstractTableModel
{
public:
    // canEdit is fixed for the model's life, since the number of columns depends on it.
    DeviceUsersModel(bool canEdit, QObject* parent)
        : QAbstractTableModel(parent), m_canEdit(canEdit)
    {
    }

    void setUsers(const QList<QJsonObject>& users, const QMap<int, QString>& partitionNames)
    {
        // The reset brackets the whole replacement: the view drops its selection, its indexes and
        // its cell widgets, and reads the rows anew afterwards.
        beginResetModel();
        m_rows.clear();
        for (int i = 0; i < users.size(); ++i)
            m_rows.append({users.at(i), deviceUserCells(users.at(i), i, partitionNames)});
        endResetModel();
    }

    // The index must be in range, and the reference holds only until the next setUsers().
    const Row& row(int index) const { return m_rows.at(index); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat table: a cell has no children, so a valid parent has no rows and no columns.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        // Six columns with the actions, five without.
        return parent.isValid() ? 0 : (m_canEdit ? actionsColumn + 1 : actionsColumn);
    }

    // The full text, before any cut for display. The row must be in range; the actions column
    // gives an empty string, as its cells are filled by widgets.
    QString text(int row, int column) const
    {
        const DeviceUserCells& cells = m_rows.at(row).cells;
        switch (column) {
        case numberColumn:
            return cells.number;
        case nameColumn:
            return cells.name;
        case tmCardColumn:
            return cells.tmCard;
        case groupsColumn:
            return cells.groupAccess;
        case activeColumn:
            return cells.active ? DeviceConfigTexts::activeYes() : DeviceConfigTexts::activeNo();
        default:
            return QString();
        }
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Unlike text(), this tolerates an invalid index or a row past the end.
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        const QString full = text(index.row(), index.column());
        switch (role) {
        // A card is shortened from the front, so its last digits survive here as they do in the
        // delegate; the other columns lose their end.
        case Qt::DisplayRole:
            // The view elides to the cell; what it lays out is no more than a line's room.
            return index.column() == tmCardColumn ? full.right(text_room::line)
                                                  : cutToRoom(full, text_room::line);
        case Qt::ToolTipRole:
            // Decided by length, not by the cell's width: 24 characters give no tool tip, 25 give
            // one with the full text.
            return full.size() > 24 ? plainToolTip(full) : QVariant();
        case Qt::FontRole:
            return cellFont(index.column());
        case Qt::ForegroundRole:
            if (index.column() == activeColumn)
                return colourAt(m_rows.at(index.row()).cells.active ? 0xFF002FA7 : 0xFF6E6E73);
            return index.column() == nameColumn ? colourAt(palette::white)
                                                : colourAt(palette::secondaryText);
        case Qt::TextAlignmentRole:
            // The header's sections keep 8 px before their captions; the cells follow them.
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        // The caption of the actions stands at the right, above the buttons that placeActions()
        // pushes to that side.
        if (role == Qt::TextAlignmentRole)
            return int((section == actionsColumn ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (section) {
        case numberColumn:
            return DeviceConfigTexts::columnUserNumber();
        case nameColumn:
            return DeviceConfigTexts::columnName();
        case tmCardColumn:
            return DeviceConfigTexts::columnTmCard();
        case groupsColumn:
            return DeviceConfigTexts::columnGroupAccess();
        case activeColumn:
            return DeviceConfigTexts::columnActive();
        case actionsColumn:
            return DeviceConfigTexts::columnActions();
        default:
            return {};
        }
    }

private:
    // The name and the active mark bold; the card small, its figures in a fixed pitch so that
    // the masked cards of the rows line up (Qt 6.4 has no call for tabular figures).
    static QVariant cellFont(int column)
    {
        // Only the card's column uses the fixed-pitch font; it is set smaller than the 13 px of
        // the other cells.
        if (column == tmCardColumn) {
            QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            font.setPixelSize(12);
            return font;
        }
        if (column == nameColumn || column == activeColumn) {
            QFont font;
            font.setPixelSize(13);
            font.setBold(true);
            return font;
        }
        // An invalid value leaves the cell with the view's own font, which the table's constructor
        // sets to 13 px.
        return {};
    }

    bool m_canEdit;
    QList<Row> m_rows;
};

DeviceUsersTable::DeviceUsersTable(QList<QJsonObject> users, QMap<int, QString> partitionNames,
                                   bool canEdit, DeviceUserAction onEdit, DeviceUserAction onPin,
                                   DeviceUserAction onDelete, QWidget* parent)
    : QWidget(parent), m_canEdit(canEdit), m_onEdit(std::move(onEdit)), m_onPin(std::move(onPin)),
      m_onDelete(std::move(onDelete)), m_model(new DeviceUsersModel(canEdit, this))
{
    setObjectName(QStringLiteral("deviceUsersTable"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new Surface(this);
    frame->setFill(colourAt(palette::panelSurface));
    frame->setBorder(colourAt(palette::panelBorder));
    frame->setRadius(10);
    outer->addWidget(frame);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(1, 1, 1, 1);

    m_view = new QTableView(frame);
    // The model goes in before the header is set up: the sections whose modes and widths are set
    // below exist only once there are columns.
    m_view->setModel(m_model);
    // The view does not own a column's delegate; having the view as its parent is what gets it
    // deleted.
    m_view->setItemDelegateForColumn(tmCardColumn, new LeftElidedDelegate(m_view));
    m_view->setShowGrid(false);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the cells for the row buttons and the rest of the screen; arrows walk cells.
    m_view->setTabKeyNavigation(false);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(kRowHeight);
    QPalette colours = m_view->palette();
    // The transparent base lets the frame's fill show through the rows; the alternate rows only
    // add a faint white over it.
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::AlternateBase, colourAt(palette::white, 0.02));
    colours.setColor(QPalette::Highlight, colourAt(accentColour(), 0.35));
    colours.setColor(QPalette::HighlightedText, colourAt(palette::white));
    colours.setColor(QPalette::Text, colourAt(palette::white));
    m_view->setPalette(colours);
    m_view->setAlternatingRowColors(true);
    QFont cellFont = m_view->font();
    cellFont.setPixelSize(13);
    m_view->setFont(cellFont);

    QHeaderView* header = m_view->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setMinimumSectionSize(60);
    header->setFixedHeight(36);
    QFont headerFont = header->font();
    headerFont.setPixelSize(11);
    headerFont.setWeight(QFont::DemiBold);
    headerFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    header->setFont(headerFont);
    header->setStyleSheet(
        QStringLiteral("QHeaderView { background: transparent; border: none; }"
                       " QHeaderView::section { background: transparent; color: #8E8E93;"
                       " border: none; border-bottom: 1px solid #1A2C3E; padding: 0 8px; }"));
    // Sets the mode of all sections, so it must come before the calls for single columns, which it
    // would overwrite.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(numberColumn, QHeaderView::Fixed);
    header->resizeSection(numberColumn, 130);
    // The name and the groups share what the fixed columns leave. In a 1000 px wide view with
    // actions, 130 + 120 + 100 + 250 = 600 px are fixed and each of the two gets about 200.
    header->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(tmCardColumn, QHeaderView::Fixed);
    header->resizeSection(tmCardColumn, 120);
    header->setSectionResizeMode(groupsColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(activeColumn, QHeaderView::Fixed);
    header->resizeSection(activeColumn, 100);
    // Without canEdit the model has no such column, and so the header has no such section.
    if (canEdit) {
        header->setSectionResizeMode(actionsColumn, QHeaderView::Fixed);
        header->resizeSection(actionsColumn, kActionsWidth);
    }
    inside->addWidget(m_view);

    // Last, because placeActions() needs a view that already has its model.
    setUsers(std::move(users), std::move(partitionNames));
}

DeviceUsersTable::~DeviceUsersTable() = default;

void DeviceUsersTable::setUsers(QList<QJsonObject> users, QMap<int, QString> partitionNames)
{
    // Filling the model first also removes the old buttons; placeActions() then makes new ones for
    // the new rows.
    m_model->setUsers(users, partitionNames);
    placeActions();
}

int DeviceUsersTable::rowCount() const
{
    return m_model->rowCount();
}

QString DeviceUsersTable::cellText(int row, int column) const
{
    // The row must exist: the model does not check it here.
    return m_model->text(row, column);
}

QWidget* DeviceUsersTable::actionButton(int row, int action) const
{
    if (!m_canEdit)
        return nullptr;
    // A row out of range gives an invalid index, for which the view has no widget, so the answer
    // is null.
    QWidget* cell = m_view->indexWidget(m_model->index(row, actionsColumn));
    if (!cell)
        return nullptr;
    // The name is the one placeActions() gives. It carries the action's fixed number, so Delete is
    // 2 even when PIN is not offered.
    return cell->findChild<Surface*>(QStringLiteral("userAction%1").arg(action),
                                     Qt::FindDirectChildrenOnly);
}

// Expects rows without buttons, as they are after a reset of the model, and does nothing in a
// table that cannot be edited.
void DeviceUsersTable::placeActions()
{
    if (!m_canEdit)
        return;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        auto* cell = new QWidget;
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(4, 0, 8, 0);
        row->setSpacing(6);
        // The stretch takes the spare width, so the buttons stand at the right even when fewer
        // than three are offered.
        row->addStretch(1);
        // Each reads its row's record when pressed: the model is replaced with its buttons.
        const auto act = [this, i](const DeviceUserAction& action) {
            // The row is captured by value, the action by reference. That reference is to a member
            // of the table, which outlives the buttons; a local or a temporary passed to act()
            // would dangle.
            return [this, i, &action] {
                if (action && i < m_model->rowCount())
                    action(m_model->row(i).record);
            };
        };
        const QColor ink = colourAt(palette::white);
        // Pointers to the members rather than copies, because the buttons keep referring to them
        // after this method returns.
        const std::pair<QString, const DeviceUserAction*> actions[] = {
            {CommonTexts::edit(), &m_onEdit},
            {DeviceConfigTexts::pin(), &m_onPin},
            {CommonTexts::remove(), &m_onDelete}};
        // The position in the array is the action's number in the button's name, and position 2 is
        // the red one; a reordering must keep both in step with actionButton().
        for (int a = 0; a < 3; ++a) {
            // An action without a callback is not offered.
            if (!*actions[a].second)
                continue;
            Surface* button =
                makeRowButton(actions[a].first, a == 2 ? colourAt(palette::accentRed) : ink,
                              act(*actions[a].second), cell);
            button->setObjectName(QStringLiteral("userAction%1").arg(a));
            row->addWidget(button);
        }
        // The view takes ownership of the cell and deletes it when the model is reset.
        m_view->setIndexWidget(m_model->index(i, actionsColumn), cell);
    }
}

} // namespace zt
