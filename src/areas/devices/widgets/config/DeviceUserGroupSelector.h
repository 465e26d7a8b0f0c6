#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>

class QCheckBox;

namespace zt {

class AppIcon;
class LineClampedText;
class Surface;

// "Group access" of the device user dialog: a field-like anchor with the summary of the chosen
// groups (grey while none is chosen, white otherwise) and an arrow, and under it, while open, the
// menu of the device's groups as check box rows "n. name", ascending ("No groups available" when
// the device names none). Space, Enter or a click on the anchor opens and closes the menu; Tab
// walks its rows. A chosen number the device does not name stays chosen.
class DeviceUserGroupSelector : public QWidget
{
public:
    static constexpr int kMenuWidth = 420;
    static constexpr int kMenuHeight = 260;

    DeviceUserGroupSelector(const QMap<int, QString>& groupNames, QList<int> chosen,
                            QWidget* parent = nullptr);

    // Ascending.
    QList<int> chosen() const;
    bool isOpen() const;
    void setOpen(bool open);
    void toggle(int number);

    Surface* anchor() const { return m_anchor; }
    LineClampedText* summary() const { return m_summary; }
    AppIcon* arrow() const { return m_arrow; }
    // The rows in menu order; none when the device names no group.
    const QList<QCheckBox*>& rows() const { return m_rows; }
    QWidget* menu() const { return m_menu; }
    // Hears every open and close, so that the dialog can make room for the menu.
    void setOnResize(std::function<void()> onResize) { m_onResize = std::move(onResize); }

private:
    void refresh();

    QMap<int, QString> m_names;
    QList<int> m_chosen;
    Surface* m_anchor;
    LineClampedText* m_summary;
    AppIcon* m_arrow;
    QWidget* m_menu;
    QList<QCheckBox*> m_rows;
    std::function<void()> m_onResize;
};

} // namespace zt
