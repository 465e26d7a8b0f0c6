#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>

class QLineEdit;
class QMenu;

namespace zt {

class FormTextField;
class Surface;

// The COM port's line of the editor: the port field, a button that reads the port list again
// and a menu of the listed ports, enabled only while there are any. Picking one replaces the
// field's text; the name can always be typed, whatever the list holds.
class ComPortLine : public QWidget
{
public:
    ComPortLine(const QString& portName, std::function<void()> onRefresh,
                QWidget* parent = nullptr);

    // The ports this machine lists now; the menu offers exactly these.
    void setPorts(const QStringList& ports);

    QLineEdit* input() const;
    FormTextField* field() const { return m_field; }
    Surface* refreshButton() const { return m_refresh; }
    Surface* menuButton() const { return m_menuButton; }
    QMenu* menu() const { return m_menu; }

private:
    void openMenu();

    FormTextField* m_field;
    Surface* m_refresh;
    Surface* m_menuButton;
    QMenu* m_menu;
};

} // namespace zt
