/*
 * Stacks a caption, two equally wide action buttons and an explanatory line. The constructor
 * builds the widgets and hands each callback to its button, then calls show(), which the owner
 * calls again whenever the text or the usability changes. The panel keeps no state of its own
 * beyond its widgets.
 */
#include "areas/devices/widgets/config/ZoneBypassPanel.h"

#include "areas/devices/texts/DeviceEditorTexts.h"
#include "areas/devices/widgets/config/ActionButtonState.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ZoneBypassPanel::ZoneBypassPanel(const QString& text, bool enabled, std::function<void()> onBypass,
                                 std::function<void()> onRestore, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("zoneBypassPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeLabel(DeviceEditorTexts::bypassCaption(), 11, QFont::DemiBold,
                                colourAt(palette::secondaryText), this, 0.6));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_bypass = new DialogActionButton(DeviceEditorTexts::bypassUntilDisarm(), std::move(onBypass),
                                      false, this);
    m_bypass->setObjectName(QStringLiteral("bypassZone"));
    m_restore = new DialogActionButton(DeviceEditorTexts::restoreProtection(), std::move(onRestore),
                                       true, this);
    m_restore->setObjectName(QStringLiteral("restoreZone"));
    // The label is not exposed by name here, so it is found among the button's children; the
    // search covers nested ones too.
    for (DialogActionButton* button : {m_bypass, m_restore}) {
        // Two long labels side by side in a narrow dialog: smaller than its main buttons, and
        // on two lines where a language needs them.
        for (QLabel* label : button->findChildren<QLabel*>()) {
            QFont font = label->font();
            font.setPixelSize(14);
            label->setFont(font);
            label->setWordWrap(true);
        }
        button->setMinimumWidth(0);
        // Equal stretch factors share the row's width evenly, whatever the lengths of the two
        // labels.
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);
    m_text = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    // Runs last because show() writes to the text label and both buttons. The label is therefore
    // created empty and filled here.
    show(text, enabled);
}

// This overload hides QWidget::show() for callers holding a ZoneBypassPanel; it changes the
// content and leaves the widget's visibility alone.
void ZoneBypassPanel::show(const QString& text, bool enabled)
{
    m_text->setText(text);
    showUsable(m_bypass, enabled);
    showUsable(m_restore, enabled);
}

QString ZoneBypassPanel::text() const
{
    return m_text->text();
}

} // namespace zt
