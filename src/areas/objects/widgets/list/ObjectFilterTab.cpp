/*
 * Builds a column of pressable filter rows and moves the chosen look between them. A press only
 * runs onSelect with the row's code; the look follows when setSelected() on the column passes the
 * new choice to its tabs. A tab then restyles its texts at once in showSelection(), while the
 * transition takes its ground to the new fill.
 */
#include "areas/objects/widgets/list/ObjectFilterTab.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace filtertab {

QColor filterTabFill(bool selected)
{
    // Both states use the same black, so the fade is a change of opacity alone.
    return selected ? colourAt(palette::black, 0.25) : colourAt(palette::black, 0);
}

} // namespace filtertab

ObjectFilterTab::ObjectFilterTab(const QString& label, const QString& code, bool highlight,
                                 bool selected, std::optional<int> count,
                                 std::function<void()> action, QWidget* parent)
    : Surface(parent), m_code(code), m_selected(selected), m_highlight(highlight),
      m_transition(this, 200)
{
    setRadius(8);
    m_transition.jumpTo(filtertab::filterTabFill(selected));
    setHoverOverlay(colourAt(palette::white, 0.04));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(0);
    m_label = makeLabel(label, 15, selected ? QFont::DemiBold : QFont::Normal,
                        colourAt(selected ? palette::white : palette::secondaryText), this);
    // A long label (Russian request categories) takes a second line rather than the count's place.
    m_label->setWordWrap(true);
    // An explicit minimum overrides the one from the size hint, so the layout may squeeze the
    // label.
    m_label->setMinimumWidth(1);
    row->addWidget(m_label, 1);
    if (count) {
        m_count = makeLabel(QString::number(*count), 14, QFont::Normal,
                            colourAt(palette::secondaryText), this);
        row->addWidget(m_count);
    }
    // Called once the count label exists, so that the count gets its colour too.
    showSelection();
    row->addSpacing(8);
    row->addWidget(new AppIcon(AppIconData{QStringLiteral("altArrowRight")}, 16,
                               colourAt(palette::mutedText), this));
    setAccessibleName(label);
    setOnPress(std::move(action));
    setKeyboardFocusRing(colourAt(palette::white));
}

void ObjectFilterTab::setSelected(bool selected)
{
    // The column calls this on its tabs whether or not they change, so an unchanged tab must not
    // start a fade.
    if (selected == m_selected)
        return;
    m_selected = selected;
    showSelection();
    m_transition.moveTo(filtertab::filterTabFill(selected));
}

void ObjectFilterTab::showSelection()
{
    QFont font = m_label->font();
    font.setWeight(m_selected ? QFont::DemiBold : QFont::Normal);
    m_label->setFont(font);
    QPalette ink = m_label->palette();
    ink.setColor(QPalette::WindowText,
                 colourAt(m_selected ? palette::white : palette::secondaryText));
    m_label->setPalette(ink);
    if (m_count) {
        // The highlight wins over the choice: a highlighted count stays red when its tab is
        // chosen.
        const quint32 colour = m_highlight  ? palette::accentRed
                               : m_selected ? palette::white
                                            : palette::secondaryText;
        QPalette countInk = m_count->palette();
        countInk.setColor(QPalette::WindowText, colourAt(colour));
        m_count->setPalette(countInk);
    }
}

QString ObjectFilterTab::label() const
{
    return m_label->text();
}

QString ObjectFilterTab::countText() const
{
    // A count of 0 gives "0"; the empty string stands for a tab built without a count.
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
        // A code missing from the map gives a tab without a count, whereas a stored 0 is shown.
        const auto found = counts.constFind(entry.code);
        // The action keeps its own copies of onSelect and the code, as entries need not outlive
        // the constructor.
        auto* tab = new ObjectFilterTab(
            entry.label(), entry.code, entry.highlight, selected == entry.code,
            found == counts.constEnd() ? std::nullopt : std::optional<int>(*found),
            [onSelect, code = entry.code] { onSelect(code); }, this);
        m_tabs.append(tab);
        column->addWidget(tab);
    }
}

void ObjectFilterTabs::setSelected(const std::optional<QString>& selected)
{
    // An empty choice equals no code, so it unmarks the whole column.
    for (ObjectFilterTab* tab : m_tabs)
        tab->setSelected(selected == tab->code());
}

} // namespace zt
