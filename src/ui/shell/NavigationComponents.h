#pragma once

#include "app/AppArea.h"
#include "ui/shell/Surface.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;

namespace zt {

class SvgIcon;

// One section of the navigation rail: where it leads and the drawing that stands for it.
struct SectionLink
{
    AppArea area = AppArea::monitoring;
    QString icon;
    QString route;

    bool operator==(const SectionLink&) const = default;
};

SectionLink sectionLinkFor(AppArea area);
// Every section, in navigation order.
QList<SectionLink> sectionLinks();

class NavigationRailItem : public Surface
{
public:
    NavigationRailItem(const SectionLink& link, bool selected, std::function<void()> onPress,
                       QWidget* parent = nullptr);

    const SectionLink& link() const { return m_link; }
    QString labelText() const;
    QColor foreground() const;
    int labelWeight() const;
    SvgIcon* icon() const { return m_icon; }

private:
    SectionLink m_link;
    SvgIcon* m_icon;
    QLabel* m_label;
};

// The product's mark: the logo and a small "Vesta" badge.
class BrandMark : public QWidget
{
public:
    static constexpr int kLogoHeight = 22;
    explicit BrandMark(QWidget* parent = nullptr);
};

// A monitoring tab with an optional count pill.
class TabCountBadge : public Surface
{
public:
    TabCountBadge(const QString& label, std::optional<int> count, const QColor& badgeColour,
                  bool selected, std::function<void()> onPress, QWidget* parent = nullptr);

    // What the pill shows; empty when there is no pill.
    static QString countText(std::optional<int> count);

    bool hasPill() const { return m_pill != nullptr; }
    QString pillText() const;
    QColor pillColour() const;

private:
    Surface* m_pill = nullptr;
    QLabel* m_pillLabel = nullptr;
};

class TabStripItem : public Surface
{
public:
    TabStripItem(const QString& title, bool selected, std::function<void()> onPress,
                 QWidget* parent = nullptr);

    QString title() const;
    QColor titleColour() const;
    int titleWeight() const;

private:
    QLabel* m_label;
};

// A horizontally scrolling row of tabs over a thin line.
class TabStrip : public QWidget
{
public:
    TabStrip(const QStringList& titles, int selectedIndex, std::function<void(int)> onSelect,
             QWidget* parent = nullptr);

    const QList<TabStripItem*>& items() const { return m_items; }
    QScrollArea* scrollArea() const { return m_scroll; }

private:
    QScrollArea* m_scroll;
    QList<TabStripItem*> m_items;
};

} // namespace zt
