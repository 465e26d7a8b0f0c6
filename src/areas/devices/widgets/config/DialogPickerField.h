#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;

namespace zt {

// A labelled drop-down of numbered choices in a device dialog, with its error under it. Picking
// an item, with the mouse or the keyboard, reports its number; showing a value does not. A value
// that no item has shows the hint instead; without items the drop-down cannot be opened.
class DialogPickerField : public QWidget
{
public:
    struct Item
    {
        int number = 0;
        QString label;
    };

    DialogPickerField(const QString& label, std::function<void(int)> onChosen,
                      QWidget* parent = nullptr);

    void show(const QList<Item>& items, std::optional<int> value, const QString& hint,
              const std::optional<QString>& error);
    QComboBox* box() const { return m_box; }
    std::optional<QString> errorText() const;

private:
    QComboBox* m_box;
    QLabel* m_error;
    std::function<void(int)> m_onChosen;
};

} // namespace zt
