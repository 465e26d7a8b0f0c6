#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>

class QVBoxLayout;

namespace zt {

class AppIcon;
class Surface;

// The foot of an incident's middle panel: a bar that opens and closes the recent events of the
// incident's object under it. Closed, it is only as high as its bar, so the panel above takes
// the room.
class ObjectEventsSection : public QWidget
{
public:
    static constexpr int kBarHeight = 28;

    ObjectEventsSection(const QColor& barFill, const QColor& barUnderline, bool expanded,
                        std::function<void()> onToggle, QWidget* parent = nullptr);

    // The events view; the section owns it from then on.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    void setExpanded(bool expanded);
    bool expanded() const { return m_expanded; }
    Surface* bar() const { return m_bar; }
    QString arrowIcon() const;

private:
    bool m_expanded;
    Surface* m_bar;
    AppIcon* m_arrow;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
};

} // namespace zt
