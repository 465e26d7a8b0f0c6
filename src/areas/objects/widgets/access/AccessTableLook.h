#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QBoxLayout;
class QColor;
class QLabel;
class QWidget;

namespace zt {

class DeviceAccessController;
class DialogActionButton;
class Screen;
class TimeSource;
class LineClampedText;
class SecurityActionButton;
class Surface;

// The look the engineers and client users tables share: a framed list with a header of grey
// capitals, rows whose cells share the width by the same stretch factors, and red text buttons.
namespace access_table {

struct Column
{
    QString title;
    int share = 1;
    bool right = false;
};

// The frame, its header row laid out, and the layout the rows go into.
QWidget* makeFrame(const QList<Column>& columns, QBoxLayout*& rows, QWidget* parent);
// A row of cells in the columns' shares; each cell is the widget given for it.
QWidget* makeRow(const QList<Column>& columns, const QList<QWidget*>& cells, QWidget* parent);
// A text of the service in a cell: plain, cut to one line with an ellipsis, the whole text as
// its tooltip then.
LineClampedText* outsideCell(const QString& text, int weight, QWidget* parent);
// A red text button with the trash icon: Tab reaches it, Enter and Space press it.
Surface* makeRedTextButton(const QString& label, std::function<void()> onPress, QWidget* parent);
// The bold 16-point title of a device panel.
QLabel* makePanelTitle(const QString& text, QWidget* parent);

// The head of a people tab: its title, "Refresh" and the tab's own action as a filled button of
// the same height.
struct TabHeader
{
    QWidget* widget = nullptr;
    SecurityActionButton* refresh = nullptr;
    DialogActionButton* action = nullptr;
};
TabHeader makeTabHeader(const QString& title, std::function<void()> onRefresh,
                        const QString& actionLabel, std::function<void()> onAction,
                        QWidget* parent);

// Hands a people tab's controller its three ties to the tab: redraw on each change, toasts on the
// tab, and nothing once the tab has gone.
void attachController(DeviceAccessController& controller, Screen& tab, TimeSource& time,
                      std::function<void()> render);

} // namespace access_table

} // namespace zt
