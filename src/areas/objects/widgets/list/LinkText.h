#pragma once

#include <QtCore/QUrl>
#include <QtWidgets/QLabel>

#include <optional>

namespace zt {

class UrlOpener;

// A value of the object card that may be a telephone, mail or web address: white, 15 pt, line
// height 1.35. With a link (and an opener) a click or Enter hands the link to the opener, which
// opens only http, https, tel and mailto addresses and does nothing for any other; without one
// it is plain text that ignores presses.
class LinkText : public QLabel
{
public:
    LinkText(const QString& text, std::optional<QUrl> link, UrlOpener* opener,
             QWidget* parent = nullptr);

    bool isPressable() const { return m_link.has_value() && m_opener != nullptr; }
    void press();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<QUrl> m_link;
    UrlOpener* m_opener;
};

} // namespace zt
