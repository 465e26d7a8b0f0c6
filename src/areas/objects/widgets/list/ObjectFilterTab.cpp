#include "areas/objects/widgets/list/ObjectFilterTab.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ObjectFilterTab::ObjectFilterTab(const QString& label, const QString& code, bool highlight,
                                 bool selected, std::optional<int> count,
                                 std::function<void()> action, QWidget* parent)
    : Surface(parent), m_code(code), m_selected(selected)
{
    setRadius(8);
    setFill(selected ? colourAt(palette::black, 0.25) : QColor(Qt::transparent));
    setHoverOverlay(colourAt(palette::white, 0.04));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(0);
    m_label = makeLabel(label, 15, selected ? QFont::DemiBold : QFont::Normal,
                        colourAt(selected ? palette::white : palette::secondaryText), this);
    // A long label (Russian request categories) takes a second line rather than the count's place.
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(1);
    row->addWidget(m_label, 1);
    if (count) {
        const quint32 colour = highlight  ? palette::accentRed
                               : selected ? palette::white
                                          : palette::secondaryText;
        m_count = makeLabel(QString::number(*count), 14, QFont::Normal, colourAt(colour), this);
        row->addWidget(m_count);
    }
    row->addSpacing(8);
    row->addWidget(new AppIcon(AppIconData{QStringLiteral("altArrowRight")}, 16,
                               colourAt(palette::mutedText), this));
    setAccessibleName(label);
    setOnPress(std::move(action));
    setKeyboardFocusRing(colourAt(palette::white));
}

QString ObjectFilterTab::label() const
{
    return m_label->text();
}

QString ObjectFilterTab::countText() const
{
    return m_count ? m_count->text() : QString();
}

QColor ObjectFilterTab::countColour() const
{
    return m_count ? labelColour(m_count) : QColor();
}

ObjectFilterTabs::ObjectFilterTabs(const QList<ObjectFilterEntry>& entries,
                                   const QMap<QString, int>& counts,
                                   const std::optional<QString>& selected,
                                   std::function<void(const QString&)> onSelect, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (const ObjectFilterEntry& entry : entries) {
        const auto found = counts.constFind(entry.code);
        auto* tab = new ObjectFilterTab(
            entry.label(), entry.code, entry.highlight, selected == entry.code,
            found == counts.constEnd() ? std::nullopt : std::optional<int>(*found),
            [onSelect, code = entry.code] { onSelect(code); }, this);
        m_tabs.append(tab);
        column->addWidget(tab);
    }
}

} // namespace zt
