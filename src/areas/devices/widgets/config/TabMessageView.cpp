/*
 * Lays out a centred message for a tab: icon, title, text and, when a callback is given, a refresh
 * button under them. All of it is built once in the constructor; the accessors read the labels
 * back, so they return what is on screen.
 */
#include "areas/devices/widgets/config/TabMessageView.h"

#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

TabMessageView::TabMessageView(const QString& icon, const QString& title, const QString& text,
                               std::function<void()> onRefresh, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tabMessageView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(0);
    // This stretch and the one added last share the spare height equally, which keeps the block in
    // the vertical middle with or without the button.
    outer->addStretch(1);
    m_icon = makeIcon(icon, kIconSize, colourAt(palette::mutedText), this);
    outer->addWidget(m_icon, 0, Qt::AlignHCenter);
    outer->addSpacing(14);
    m_title = makeLabel(title, 16, QFont::Bold, colourAt(palette::white), this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    outer->addWidget(m_title);
    outer->addSpacing(6);
    m_text = makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    outer->addWidget(m_text);
    // An empty std::function tests false, so m_refresh keeps its null initialiser. The test has to
    // come before the callback is moved into the button.
    if (onRefresh) {
        m_refresh =
            new DialogActionButton(CommonTexts::refresh(), std::move(onRefresh), false, this);
        m_refresh->setObjectName(QStringLiteral("tabMessageRefresh"));
        m_refresh->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_refresh->setFixedHeight(40);
        // An outline lighter than the label: the view offers it, it does not press for it.
        m_refresh->setBorder(withOpacity(m_refresh->labelColour(), 0.4));
        // The refresh mark before the label, in the button's own colour.
        auto* row = static_cast<QHBoxLayout*>(m_refresh->layout());
        // Index 0 puts the mark ahead of what the button already laid out. The cast is unchecked,
        // so it holds only while DialogActionButton arranges its content in a QHBoxLayout.
        row->insertWidget(
            0, makeIcon(QStringLiteral("refresh"), 16, m_refresh->labelColour(), m_refresh));
        row->setSpacing(8);
        outer->addSpacing(16);
        outer->addWidget(m_refresh, 0, Qt::AlignHCenter);
    }
    outer->addStretch(1);
}

QString TabMessageView::title() const
{
    return m_title->text();
}

QString TabMessageView::text() const
{
    return m_text->text();
}

} // namespace zt
