#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace zt {

class Surface;

// A field of as many rows as the user wants, never fewer than one: each row its prefix box
// when there is a prefix, its text field and a remove button; the last row also an add button.
// Removing the only row leaves one empty row. A button's change comes on the next turn of the
// event loop.
class ProfileRepeatableField : public QWidget
{
public:
    ProfileRepeatableField(const QStringList& rows, const QString& placeholder,
                           const QString& prefix = {}, QWidget* parent = nullptr);

    QStringList texts() const;
    const QList<QLineEdit*>& rows() const { return m_fields; }
    Surface* addButton() const { return m_add; }
    Surface* removeButton(int row) const { return m_removes.value(row); }

    void addRow(const QString& text = {});
    void removeRow(int row);

private:
    void later(std::function<void()> change);
    void rebuild();

    QString m_placeholder;
    QString m_prefix;
    QVBoxLayout* m_column;
    QList<QLineEdit*> m_fields;
    QList<QWidget*> m_rowBoxes;
    QList<Surface*> m_removes;
    Surface* m_add = nullptr;
};

} // namespace zt
