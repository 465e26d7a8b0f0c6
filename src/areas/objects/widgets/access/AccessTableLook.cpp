/*
 * Builds the shared pieces of the access tables and their tab. makeFrame() lays out the header
 * through makeRow(), the same function the callers use for their rows, so titles and cells line up
 * as long as both get the same columns. makeRow() in turn wraps each cell with addCell(), where
 * the column shares are applied. The other functions make the cells, titles and head of a tab, and
 * attachController() connects a controller to its tab.
 */
#include "areas/objects/widgets/access/AccessTableLook.h"

#include "areas/devices/access/DeviceAccessController.h"
#include "areas/objects/widgets/card/SecurityActionButton.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/screen/Screen.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt::access_table {

namespace {

// Left and right padding of the header and the rows alike; differing values would shift the titles
// against the cells.
constexpr int kSidePadding = 16;

// Puts the cell into a holder and gives the holder the column's share. The cell must already be a
// child of the row, since the holder is created in the cell's parent.
void addCell(QHBoxLayout* row, const Column& column, QWidget* cell)
{
    // Every cell gets its share of the width, whatever its text asks for.
    auto* holder = new QWidget(cell->parentWidget());
    // Ignored makes the layout disregard the width the content asks for, so a long e-mail can't
    // widen its column in one row and break the alignment with the others.
    holder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    if (column.right)
        line->addStretch(1);
    // A right-hand cell keeps its preferred width behind the stretch; other cells fill the holder
    // and may shrink below their text.
    cell->setSizePolicy(column.right ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                        QSizePolicy::Preferred);
    line->addWidget(cell, column.right ? 0 : 1);
    // A button is never cut: its column takes the room it needs from the texts.
    if (column.right)
        holder->setMinimumWidth(cell->sizeHint().width());
    // In a row 600 wide with shares 3, 2 and 1, the padding takes 32 and the two gaps 24. The
    // remaining 544 are split into about 272, 181 and 91, unless a button needs more than its
    // part.
    row->addWidget(holder, column.share);
}

} // namespace

// Hands back two things: the frame as the result and, through rows, the empty layout below the
// header. Whatever rows pointed to before is overwritten; the new layout belongs to the frame.
QWidget* makeFrame(const QList<Column>& columns, QBoxLayout*& rows, QWidget* parent)
{
    auto* frame = new Surface(parent);
    frame->setObjectName(QStringLiteral("accessTableFrame"));
    frame->setPressable(false);
    frame->setRadius(10);
    frame->setBorder(colourAt(palette::white, 0.10), 1);
    frame->setFill(colourAt(palette::white, 0.03));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QList<QWidget*> titles;
    for (const Column& c : columns) {
        QLabel* title =
            makeLabel(c.title, 11, QFont::DemiBold, colourAt(palette::secondaryText), frame, 0.6);
        if (c.right)
            title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        titles.append(title);
    }
    QWidget* header = makeRow(columns, titles, frame);
    header->setObjectName(QStringLiteral("accessTableHeader"));
    // Comes after makeRow(), whose minimum height of 48 it replaces with exactly 40.
    header->setFixedHeight(40);
    column->addWidget(header);
    rows = new QVBoxLayout;
    rows->setSpacing(0);
    column->addLayout(rows);
    return frame;
}

// Pairs columns and cells by position and stops at the shorter list; a surplus cell stays with its
// former parent, outside the row. With margins of 6 above and below, the minimum height of 48
// leaves 36 for a cell, enough for the red button's 30.
QWidget* makeRow(const QList<Column>& columns, const QList<QWidget*>& cells, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setMinimumHeight(48);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(kSidePadding, 6, kSidePadding, 6);
    line->setSpacing(12);
    for (qsizetype i = 0; i < columns.size() && i < cells.size(); ++i) {
        // Moves the cell into the row first, because addCell() takes the holder's parent from it.
        cells.at(i)->setParent(row);
        addCell(line, columns.at(i), cells.at(i));
    }
    return row;
}

LineClampedText* outsideCell(const QString& text, int weight, QWidget* parent)
{
    auto* label = new LineClampedText(roomText(text, text_room::line), 1, parent);
    QFont font = label->font();
    font.setPixelSize(13);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::white));
    label->setPalette(colours);
    return label;
}

Surface* makeRedTextButton(const QString& label, std::function<void()> onPress, QWidget* parent)
{
    const QColor red = colourAt(palette::accentRed);
    auto* button = new Surface(parent);
    button->setRadius(6);
    button->setHoverOverlay(colourAt(palette::white, 0.06));
    button->setKeyboardFocusRing(colourAt(palette::white));
    // The visible text sits in a child label, so the button itself needs the name for screen
    // readers.
    button->setAccessibleName(label);
    button->setFixedHeight(30);
    // Tab reaches the button, while a mouse click doesn't take the focus away from where it was.
    button->setFocusPolicy(Qt::TabFocus);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(6);
    row->addWidget(makeIcon(QStringLiteral("trash"), 16, red, button));
    row->addWidget(makeLabel(label, 13, QFont::DemiBold, red, button));
    button->setOnPress(std::move(onPress));
    return button;
}

QLabel* makePanelTitle(const QString& text, QWidget* parent)
{
    QLabel* title = makeLabel(text, 16, QFont::Bold, colourAt(palette::white), parent);
    title->setObjectName(QStringLiteral("panelTitle"));
    return title;
}

TabHeader makeTabHeader(const QString& title, std::function<void()> onRefresh,
                        const QString& actionLabel, std::function<void()> onAction, QWidget* parent)
{
    TabHeader header;
    header.widget = new QWidget(parent);
    auto* row = new QHBoxLayout(header.widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // The title takes all spare width, which pushes both buttons to the right edge.
    row->addWidget(makePanelTitle(title, header.widget), 1);
    header.refresh = new SecurityActionButton(CommonTexts::refresh(), false, std::move(onRefresh),
                                              header.widget);
    row->addWidget(header.refresh);
    header.action = new DialogActionButton(actionLabel, std::move(onAction), true, header.widget);
    header.action->setFixedHeight(SecurityActionButton::kHeight);
    header.action->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row->addWidget(header.action);
    return header;
}

// The handlers keep references to the tab and the time source, so both must be alive whenever the
// controller calls them. The shown check asks the tab anew on each call instead of storing its
// state now.
void attachController(DeviceAccessController& controller, Screen& tab, TimeSource& time,
                      std::function<void()> render)
{
    controller.setOnChanged(std::move(render));
    controller.setTell([&tab, &time](const QString& message) { showToast(&tab, message, time); });
    controller.setShownCheck([&tab] { return !tab.isReleased(); });
}

} // namespace zt::access_table
