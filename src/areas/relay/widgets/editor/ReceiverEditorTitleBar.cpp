/*
 * Lays out the editor's head as a grid row of three columns, for the arrow, the title and the
 * close icon, with a divider under it. Presses run the callbacks handed in; the bar itself closes
 * nothing. The title is set at construction and afterwards only read back.
 */
#include "areas/relay/widgets/editor/ReceiverEditorTitleBar.h"

#include "areas/relay/widgets/editor/FormLook.h"
#include "base/Palette.h"
#include "kit/components/SettingsDivider.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace zt {

ReceiverEditorTitleBar::ReceiverEditorTitleBar(const QString& title, std::function<void()> onBack,
                                               std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* head = new QGridLayout;
    head->setContentsMargins(12, 8, 12, 8);
    // Equal side columns keep the title in the middle with or without the arrow.
    head->setColumnStretch(0, 1);
    head->setColumnStretch(2, 1);
    head->setColumnMinimumWidth(0, 32);
    head->setColumnMinimumWidth(2, 32);
    // Without a back action m_back stays null and column 0 stays empty, yet it keeps its stretch
    // and its 32 pixels, so the title doesn't shift.
    if (onBack) {
        m_back = form_look::iconButton(QStringLiteral("altArrowLeft"), CommonTexts::back(),
                                       std::move(onBack), this);
        head->addWidget(m_back, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_title = makeLabel(title, 18, QFont::DemiBold, colourAt(palette::white), this);
    m_title->setAlignment(Qt::AlignCenter);
    head->addWidget(m_title, 0, 1, Qt::AlignCenter);
    m_close = form_look::iconButton(QStringLiteral("closeCircle"), CommonTexts::close(),
                                    std::move(onClose), this);
    head->addWidget(m_close, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(head);
    column->addWidget(new SettingsDivider(this));
}

// Read from the label, so no second copy of the title has to be kept in step.
QString ReceiverEditorTitleBar::title() const
{
    return m_title->text();
}

} // namespace zt
