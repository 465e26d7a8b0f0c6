/*
 * Builds a row of tabs from pairs of key and label and marks the current one. Keys, tabs and
 * labels stand in three parallel lists, so one index serves all of them. A press only hands the
 * key to the callback; the highlight moves when the owner answers with setTabs. While the keys
 * stay the same, setTabs keeps the widgets and changes only their texts.
 */
#include "areas/monitoring/widgets/IncidentObjectTabBar.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr quint32 kTabBarRule = 0xFF28282E;

} // namespace

IncidentObjectTabBar::IncidentObjectTabBar(const Tabs& tabs, const QString& current,
                                           std::function<void(const QString&)> onChoose,
                                           QWidget* parent)
    : QWidget(parent), m_onChoose(std::move(onChoose)), m_current(current)
{
    setObjectName(QStringLiteral("incidentObjectTabBar"));
    auto* row = new QHBoxLayout(this);
    // The bottom margin of 1 keeps the tabs off the pixel row where paintEvent draws the rule.
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(0);
    build(tabs);
    highlight();
}

// Needs the row layout in place and the three lists empty, as it appends to them.
void IncidentObjectTabBar::build(const Tabs& tabs)
{
    for (const auto& [key, text] : tabs) {
        auto* tab = new Surface(this);
        tab->setObjectName(QStringLiteral("objectTab-") + key);
        tab->setKeyboardFocusRing(colourAt(palette::white));
        tab->setHoverOverlay(colourAt(palette::white, 0.04));
        auto* cell = new QHBoxLayout(tab);
        cell->setContentsMargins(8, 11, 8, 11);
        QLabel* label = makeLabel(text, 14, QFont::Normal, colourAt(palette::white), tab);
        label->setAlignment(Qt::AlignCenter);
        cell->addWidget(label);
        // The key is copied into the handler, which runs long after the list of tabs passed in may
        // be gone.
        tab->setOnPress([this, key = key] {
            if (m_onChoose)
                m_onChoose(key);
        });
        layout()->addWidget(tab);
        static_cast<QHBoxLayout*>(layout())->setStretchFactor(tab, 1);
        m_keys.append(key);
        m_tabs.append(tab);
        m_labels.append(label);
    }
}

// Keys are compared by position, so a mere change of order, such as a, b to b, a, also rebuilds
// the tabs.
void IncidentObjectTabBar::setTabs(const Tabs& tabs, const QString& current)
{
    bool sameKeys = tabs.size() == m_keys.size();
    for (qsizetype i = 0; sameKeys && i < tabs.size(); ++i)
        sameKeys = tabs[i].first == m_keys[i];
    if (!sameKeys) {
        qDeleteAll(m_tabs);
        m_tabs.clear();
        m_labels.clear();
        m_keys.clear();
        build(tabs);
    } else {
        for (qsizetype i = 0; i < tabs.size(); ++i)
            m_labels[i]->setText(tabs[i].second);
    }
    m_current = current;
    highlight();
}

// Sets both states in full on every tab, so the one that was current before loses its weight,
// brightness and underline. A key that matches no tab leaves them all dimmed.
void IncidentObjectTabBar::highlight()
{
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        const bool on = m_keys[i] == m_current;
        QFont font = m_labels[i]->font();
        font.setWeight(on ? QFont::DemiBold : QFont::Normal);
        m_labels[i]->setFont(font);
        QPalette colours = m_labels[i]->palette();
        colours.setColor(QPalette::WindowText, colourAt(palette::white, on ? 1.0 : 0.6));
        m_labels[i]->setPalette(colours);
        m_tabs[i]->setUnderline(on ? colourAt(palette::white) : QColor(Qt::transparent), 2);
    }
}

QString IncidentObjectTabBar::label(const QString& key) const
{
    const qsizetype at = m_keys.indexOf(key);
    return at < 0 ? QString() : m_labels[at]->text();
}

// Reads the underline actually set on the tab, not m_current, so its colour must stay the one
// highlight() uses. An unknown key gives false.
bool IncidentObjectTabBar::isHighlighted(const QString& key) const
{
    const qsizetype at = m_keys.indexOf(key);
    return at >= 0 && m_tabs[at]->underline() == colourAt(palette::white);
}

Surface* IncidentObjectTabBar::tab(const QString& key) const
{
    const qsizetype at = m_keys.indexOf(key);
    return at < 0 ? nullptr : m_tabs[at];
}

void IncidentObjectTabBar::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(QRect(0, height() - 1, width(), 1), colourAt(kTabBarRule));
}

} // namespace zt
