/*
 * Builds the sleep question and turns what the user enters into minutes or no answer. There are
 * two inputs, the text of the field and m_preset, and duration() derives the result from both each
 * time it is asked. Each change of either input ends in refresh(), which redraws the presets and
 * decides whether "Confirm" can be pressed. The answer leaves through choose(), with minutes from
 * confirm() or with none from the close button.
 */
#include "areas/objects/widgets/SleepModeDialog.h"

#include "areas/objects/SleepDuration.h"
#include "areas/objects/texts/SleepDialogTexts.h"
#include "areas/objects/widgets/SleepDurationOption.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

// Without a context there is no window to cover, so the future is ready at once with no minutes,
// the same result as closing the dialog. The future is taken before the dialog is presented, and
// the field gets the focus once it is.
QFuture<std::optional<int>> SleepModeDialog::ask(QWidget* context)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<int>());
    auto* dialog = new SleepModeDialog(host);
    QFuture<std::optional<int>> answer = dialog->answer();
    dialog->present();
    dialog->m_field->setFocus();
    return answer;
}

SleepModeDialog::SleepModeDialog(QWidget* host)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = kWidth, .sideMargin = 24, .verticalMargin = std::nullopt},
                      std::nullopt)
{
    setObjectName(QStringLiteral("sleepModeDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    QLabel* title =
        makeLabel(SleepDialogTexts::title(), 18, QFont::Medium, colourAt(palette::white), card);
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    m_close = new DialogActionButton(
        CommonTexts::close(), [this] { choose(std::nullopt); }, false, card);
    m_close->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_close->setFixedHeight(36);
    titleRow->addWidget(m_close, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    m_field = new QLineEdit(card);
    m_field->setObjectName(QStringLiteral("sleepMinutesField"));
    m_field->setPlaceholderText(SleepDialogTexts::minutesHint());
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    m_field->setFixedHeight(44);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: #19242E; color: white; "
                                          "border: 1px solid #1A2C3E; border-radius: 8px; "
                                          "padding: 0 12px; font-size: 16px; }"));
    // textEdited is emitted for the user's typing but not for clear() or setText(), so the clear()
    // in choosePreset() doesn't wipe the preset just chosen.
    QObject::connect(m_field, &QLineEdit::textEdited, this, [this] {
        // Typing takes the place of the preset.
        m_preset.reset();
        refresh();
    });
    // Covers changes made by code as well, which textEdited leaves out.
    QObject::connect(m_field, &QLineEdit::textChanged, this, [this] { refresh(); });
    QObject::connect(m_field, &QLineEdit::returnPressed, this, [this] { confirm(); });
    column->addWidget(m_field);

    // The options are appended in the order of kSleepPresets; refresh() pairs the two by index and
    // relies on that.
    for (const int minutes : kSleepPresets) {
        auto* option = new SleepDurationOption(
            sleepPresetLabel(minutes, currentTexts().locale()),
            [this, minutes] { choosePreset(minutes); }, card);
        column->addWidget(option);
        m_presets.append(option);
    }

    m_confirm = new DialogActionButton(
        CommonTexts::confirm(), [this] { confirm(); }, true, card);
    column->addSpacing(8);
    column->addWidget(m_confirm);

    // Needs the field, the presets and m_confirm in place, so it comes after all of them.
    refresh();
    fitToHost();
}

std::optional<int> SleepModeDialog::duration() const
{
    return sleepDurationMinutes(m_field->text(), m_preset);
}

// The preset is stored before the field is cleared, because clear() can already run refresh()
// through textChanged. The last refresh() is for a field that was empty before: clearing it
// changes no text and emits nothing.
void SleepModeDialog::choosePreset(int minutes)
{
    m_preset = minutes;
    m_field->clear();
    refresh();
}

void SleepModeDialog::refresh()
{
    // Blanks count as empty here. With preset 15 and an empty field the third option is marked;
    // after typing 7 the preset is gone and none is.
    const bool fieldEmpty = m_field->text().trimmed().isEmpty();
    for (qsizetype i = 0; i < m_presets.size(); ++i)
        m_presets.at(i)->setSelected(fieldEmpty && m_preset == kSleepPresets[i]);
    const bool valid = duration().has_value();
    m_confirm->setPressable(valid);
    m_confirm->setEnabled(valid);
}

// Enter in the field arrives here even while the button is disabled, so the minutes are checked
// again and an invalid entry leaves the dialog open.
void SleepModeDialog::confirm()
{
    if (const std::optional<int> minutes = duration())
        choose(minutes);
}

} // namespace zt
