#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QStackedLayout;

namespace zt {

class Surface;

// The bar above a list: closed, a "Search" pill and the screen's own actions at the right end;
// the pill opens it into a "Back" button and a search field that takes the whole width and the
// keyboard. Every change of the field's text is reported; "Back" closes the bar, empties the
// field and reports the empty text once. The bar starts closed each time it is made, while the
// text is the screen's to keep or set.
class ListSearchToolbar : public QWidget
{
public:
    ListSearchToolbar(std::function<void(const QString&)> onChanged, QList<QWidget*> actions,
                      QWidget* parent = nullptr);

    bool isSearching() const { return m_searching; }
    void openSearch();
    void closeSearch();

    QLineEdit* field() const { return m_field; }
    Surface* searchPill() const { return m_pill; }
    Surface* backButton() const { return m_back; }
    const QList<QWidget*>& actions() const { return m_actions; }

private:
    std::function<void(const QString&)> m_onChanged;
    QList<QWidget*> m_actions;
    bool m_searching = false;
    QStackedLayout* m_pages;
    QWidget* m_closedPage;
    QWidget* m_openPage;
    Surface* m_pill;
    Surface* m_back;
    QLineEdit* m_field;
};

} // namespace zt
