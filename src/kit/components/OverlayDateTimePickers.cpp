/*
 * Asks for a day or a time on a card over the caller's window and answers through a future. Both
 * pickers go the same way: find the window, make the editor, wrap it in a PickerDialog with a
 * function that reads its value, take the future, and show the dialog with the keyboard on the
 * editor. "Confirm" answers with the value read at that moment and "Cancel" with none. pickDate()
 * only adds the locale of the current texts and leaves the rest to pickDateIn().
 */
#include "kit/components/OverlayDateTimePickers.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "kit/components/TimeDial.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCalendarWidget>

namespace zt {

// Hands out the pickers behind their interface, so code that asks the provider does not depend on
// the overlay dialogs.
const Provider<DateTimePickers> dateTimePickersProvider{
    "dateTimePickersProvider", [](Ref&) -> std::shared_ptr<DateTimePickers> {
        return std::make_shared<OverlayDateTimePickers>();
    }};

namespace {

// The card's greatest width in pixels; a window too narrow for it and its side margins gets a
// narrower card.
constexpr int kWidth = 360;

// One value in a card with "Cancel" and "Confirm" under it.
template <class Value> class PickerDialog : public OverlayQuestion<std::optional<Value>>
{
public:
    using Read = std::function<Value()>;

    // The editor arrives without a parent and becomes a child of the card. The read function may
    // therefore hold a bare pointer to it: the button that keeps the function lives on the same
    // card. It runs only on "Confirm", so it gives the value of that moment and not the initial
    // one.
    PickerDialog(QWidget* host, QWidget* editor, Read read)
        : OverlayQuestion<std::optional<Value>>(
              host, colourAt(palette::cardSurface),
              {.maxWidth = kWidth, .sideMargin = 24, .verticalMargin = std::nullopt}, std::nullopt)
    {
        // The base class depends on Value, so its members are found only through "this->"; the
        // bare names would not compile.
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(12);
        editor->setParent(card);
        column->addWidget(editor);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        auto* cancel = new DialogActionButton(
            CommonTexts::cancel(), [this] { this->choose(std::nullopt); }, false, card);
        auto* confirm = new DialogActionButton(
            CommonTexts::confirm(), [this, read = std::move(read)] { this->choose(read()); }, true,
            card);
        buttons->addWidget(cancel);
        buttons->addWidget(confirm);
        column->addLayout(buttons);
        this->setDefaultButton(confirm);
        // Comes last, because the card's height is worked out from the finished column.
        this->fitToHost();
    }

    // Shows the dialog and then moves the keyboard to the editor. The order matters: present()
    // gives the keyboard to a control of its own choice and would take it from the editor again.
    void presentWith(QWidget* editor)
    {
        this->present();
        editor->setFocus();
    }
};

} // namespace

QFuture<std::optional<QDate>> OverlayDateTimePickers::pickDate(QWidget* context,
                                                               const QDate& initial,
                                                               const QDate& first,
                                                               const QDate& last)
{
    // Month and day names, and the first day of the week, of the console's language rather
    // than the system's.
    return pickDateIn(context, initial, first, last, currentTexts().locale());
}

QFuture<std::optional<QDate>>
OverlayDateTimePickers::pickDateIn(QWidget* context, const QDate& initial, const QDate& first,
                                   const QDate& last, AppLocale locale)
{
    // The veil has to cover the whole window, not just the widget that asks.
    QWidget* host = context ? context->window() : nullptr;
    // Without a window the answer is there at once and empty, just as after "Cancel", so callers
    // need no case of their own for it.
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QDate>());
    auto* calendar = new QCalendarWidget;
    // Both ends can be chosen. The range is set before the day, which the calendar keeps within
    // it.
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(initial);
    calendar->setGridVisible(false);
    // The card's dark ground throughout, the chosen day in the accent.
    calendar->setStyleSheet(
        QStringLiteral("QCalendarWidget QWidget#qt_calendar_navigationbar { background: #14202E; }"
                       " QCalendarWidget QToolButton { color: white; background: transparent;"
                       " font-size: 14px; padding: 4px 8px; }"
                       " QCalendarWidget QToolButton:hover { background: #1A2C3E; }"
                       " QCalendarWidget QAbstractItemView { background: #19242E; color: white;"
                       " selection-background-color: %1; selection-color: white;"
                       " alternate-background-color: #19242E; }"
                       " QCalendarWidget QAbstractItemView:disabled { color: #6E6E73; }")
            .arg(colourAt(accentColour()).name()));
    calendar->setLocale(qtLocaleOf(locale));
    auto* dialog =
        new PickerDialog<QDate>(host, calendar, [calendar] { return calendar->selectedDate(); });
    // Enter or a double click on a day takes it, as "Confirm" does.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog,
                     [dialog, calendar] { dialog->choose(calendar->selectedDate()); });
    // Taken before the dialog shows, so that returning the answer needs nothing more from the
    // dialog.
    QFuture<std::optional<QDate>> answer = dialog->answer();
    dialog->presentWith(calendar);
    return answer;
}

// Goes the way of pickDateIn(), but without a range and without a shortcut from the editor: here
// the dial is read only through "Confirm".
QFuture<std::optional<QTime>> OverlayDateTimePickers::pickTime(QWidget* context,
                                                               const QTime& initial)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QTime>());
    // Our own dial: the toolkit's time field follows the system's 12-hour habit where it has one.
    auto* dial = new TimeDial(initial, colourAt(accentColour()));
    // The dial has no parent until this constructor puts it on the card.
    auto* dialog = new PickerDialog<QTime>(host, dial, [dial] { return dial->time(); });
    QFuture<std::optional<QTime>> answer = dialog->answer();
    dialog->presentWith(dial);
    return answer;
}

} // namespace zt
