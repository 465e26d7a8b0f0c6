/*
 * Builds the small styled widgets of the SMS section, each function returning a new one under the
 * given parent. They take the accent colour when they are built and do not follow it afterwards.
 * RecipientSaveBar also carries state: setSaving() and its press handler share m_saving, which
 * swaps the label for the spinner and holds back further presses.
 */
#include "areas/devices/widgets/settings/SmsRecipientPieces.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

QLineEdit* recipientTextField(const QString& hint, int maxChars, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(hint);
    // With 0 no maximum is set, and the default limit of QLineEdit, 32767 characters, stays in
    // force.
    if (maxChars > 0)
        field->setMaxLength(maxChars);
    field->setFixedHeight(40);
    // name() gives the accent as #rrggbb, which fills %1 in the focus rule. The disabled rule
    // greys the text when the field or a parent of it is disabled, as the editor's form is during
    // a write.
    field->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; color: white; border: none;"
                       " border-bottom: 1px solid #3A3A3C; padding: 0 2px; font-size: 16px; }"
                       "QLineEdit:focus { border-bottom: 1px solid %1; }"
                       "QLineEdit:disabled { color: #8E8E93; }")
            .arg(colourAt(accentColour()).name()));
    return field;
}

// The chip holds no selected state: a press runs the action, and what was chosen shows only in
// what the action changes.
Surface* eventQuickChoiceChip(const QString& label, std::function<void()> action, QWidget* parent)
{
    const QColor accent = colourAt(accentColour());
    auto* chip = new Surface(parent);
    chip->setObjectName(QStringLiteral("eventQuickChoiceChip"));
    chip->setBorder(accent, 1);
    chip->setRadius(12);
    chip->setAccessibleName(label);
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(10, 3, 10, 3);
    row->addWidget(makeLabel(label, 12, QFont::DemiBold, accent, chip));
    chip->setOnPress(std::move(action));
    chip->setKeyboardFocusRing(colourAt(palette::white));
    return chip;
}

QWidget* tagLabel(const QString& text, QWidget* parent)
{
    auto* tag = new Surface(parent);
    tag->setObjectName(QStringLiteral("tagLabel"));
    tag->setBorder(colourAt(palette::secondaryText), 1);
    tag->setRadius(6);
    auto* row = new QHBoxLayout(tag);
    row->setContentsMargins(6, 1, 6, 1);
    row->addWidget(makeLabel(text, 11, QFont::Normal, colourAt(palette::secondaryText), tag));
    // Fixed both ways, so the frame stays as large as its text instead of stretching with the row.
    tag->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return tag;
}

QLabel* formFieldLabel(const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(text, 13, QFont::Medium, colourAt(palette::secondaryText), parent);
    // This margin belongs to the label, so the spacing of the layout around it comes on top.
    label->setContentsMargins(0, 0, 0, 6);
    return label;
}

RecipientSaveBar::RecipientSaveBar(TimeSource& time, std::function<void()> onSave, QWidget* parent)
    : Surface(parent), m_onSave(std::move(onSave))
{
    setObjectName(QStringLiteral("recipientSaveBar"));
    setFixedHeight(52);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFill(colourAt(accentColour()));
    setRadius(12);
    setAccessibleName(CommonTexts::save());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    m_label = makeLabel(CommonTexts::save(), 16, QFont::DemiBold, colourAt(palette::white), this);
    row->addWidget(m_label, 0, Qt::AlignCenter);
    m_spinner = new SmallSpinner(time, 20, 2, colourAt(palette::white), this);
    row->addWidget(m_spinner, 0, Qt::AlignCenter);
    setKeyboardFocusRing(colourAt(palette::white));
    // m_saving is read at the moment of the press, in addition to setPressable(). An empty onSave
    // is allowed and makes a press do nothing; calling it would throw.
    setOnPress([this] {
        if (!m_saving && m_onSave)
            m_onSave();
    });
    // Comes last because it needs both the label and the spinner; it hides the spinner for the
    // start.
    setSaving(false);
}

// The label and the spinner share one row and swap visibility. A hidden widget takes no room in a
// layout, so whichever is shown stands in the middle.
void RecipientSaveBar::setSaving(bool saving)
{
    m_saving = saving;
    m_label->setVisible(!saving);
    m_spinner->setVisible(saving);
    setPressable(!saving);
    setEnabled(!saving);
}

} // namespace zt
