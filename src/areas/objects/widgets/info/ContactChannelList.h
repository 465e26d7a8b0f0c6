#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace zt {

class Surface;

// One list of the contacts section, phones or e-mails: its caption, one line per entry with a
// "Delete" icon, and "Add" under them, which appends an empty entry. The list owns its entry
// fields and drops one as soon as it is deleted.
class ContactChannelList : public QWidget
{
public:
    ContactChannelList(const QString& caption, const QStringList& entries,
                       QWidget* parent = nullptr);

    // The entries as typed, in their order.
    QStringList entries() const;
    QList<QLineEdit*> entryFields() const { return m_fields; }
    Surface* addButton() const { return m_add; }
    // What the entry's "Delete" does.
    void removeEntry(qsizetype index);
    void addEntry(const QString& text = {});
    // Called on every change: a typed text, an added or a deleted entry.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    void changed();

    QVBoxLayout* m_rows;
    QList<QLineEdit*> m_fields;
    QList<QWidget*> m_rowWidgets;
    Surface* m_add;
    std::function<void()> m_onChange;
};

} // namespace zt
