#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;

namespace zt {

// One line of the quick-edit dialog: its caption over a single-line field that holds the text
// being edited.
class EditObjectField : public QWidget
{
public:
    static constexpr int kSpaceBelow = 10;

    EditObjectField(const QString& label, const QString& text, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    QString text() const;
    QString labelText() const;

private:
    QLabel* m_label;
    QLineEdit* m_field;
};

} // namespace zt
