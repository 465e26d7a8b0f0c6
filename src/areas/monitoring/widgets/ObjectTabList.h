#pragma once

#include <QtWidgets/QScrollArea>

class QLabel;
class QVBoxLayout;

namespace zt {

// The body of a tab of the incident's object panel: a column of rows that scrolls up and down,
// and the grey message that stands in for it while it has none.
class ObjectTabList : public QScrollArea
{
public:
    // The message is the tab's own, in the current language.
    ObjectTabList(const QString& objectName, const QString& emptyMessage, int spacing,
                  QWidget* parent);

    // The message while the list shows it, else empty.
    QString emptyText() const;

protected:
    // The rows go between the message and the stretch under them.
    QVBoxLayout* column() const { return m_column; }
    void showEmpty(bool empty);

private:
    QVBoxLayout* m_column;
    QLabel* m_empty;
};

} // namespace zt
