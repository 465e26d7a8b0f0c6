/*
 * Builds a card with a title and a switch above a thin line and the content. A toggle only reports
 * its value through onChanged; the line, the content and isSectionEnabled() follow when the owner
 * calls setSectionEnabled(). The constructor ends in that same call, so the first look matches the
 * value passed in.
 */
#include "areas/journal/widgets/JournalFilterSection.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/ToggleSwitch.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr qreal kSwitchScale = 0.85;

} // namespace

JournalFilterSection::JournalFilterSection(const QString& title, QWidget* content, bool enabled,
                                           std::function<void(bool)> onChanged, QWidget* parent)
    : Surface(parent), m_enabled(enabled), m_content(content)
{
    // Maximum keeps the card from growing beyond its size hint, so a closed section is only as
    // high as its header.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setFill(colourAt(palette::switchOffSurface));
    setRadius(14);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(18, 6, 12, 6);
    m_title = makeLabel(title, 15, QFont::Normal, colourAt(palette::secondaryText), this);
    header->addWidget(m_title, 1);
    m_switch = new ToggleSwitch(enabled, colourAt(accentColour()), kSwitchScale, this);
    m_switch->setOnToggled([onChanged = std::move(onChanged)](bool value) {
        if (onChanged)
            onChanged(value);
    });
    header->addWidget(m_switch);
    column->addLayout(header);

    m_line = new QFrame(this);
    m_line->setFixedHeight(1);
    m_line->setStyleSheet(QStringLiteral("background: #1A2C3E;"));
    column->addWidget(m_line);
    if (m_content) {
        // Changing the parent hides a widget, so the content depends on setSectionEnabled() below
        // to show it again.
        m_content->setParent(this);
        column->addWidget(m_content);
    }
    setSectionEnabled(enabled);
}

void JournalFilterSection::setSectionEnabled(bool enabled)
{
    m_enabled = enabled;
    m_switch->setChecked(enabled);
    // Hidden, not left out, so that the card keeps its rounded shape as the header alone.
    m_line->setVisible(enabled && m_content);
    // A section may have no content; then the line stays hidden too.
    if (m_content)
        m_content->setVisible(enabled);
}

} // namespace zt
