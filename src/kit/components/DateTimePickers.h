#pragma once

#include "app/state/Provider.h"
#include "l10n/AppLocale.h"

#include <QtCore/QDate>
#include <QtCore/QFuture>
#include <QtCore/QTime>

#include <optional>

class QWidget;

namespace zt {

// The toolkit's date and time pickers, as a screen asks them: each answers the chosen value,
// or nothing when the operator cancels. Tests put recording fakes in their place.
class DateTimePickers
{
public:
    virtual ~DateTimePickers() = default;

    // A date between first and last, opened at initial; over the context's window. Its month
    // and day names are those of the console's language.
    virtual QFuture<std::optional<QDate>> pickDate(QWidget* context, const QDate& initial,
                                                   const QDate& first, const QDate& last) = 0;
    // The same in the given language whatever the console's, for a field whose dates are
    // always written the one way.
    virtual QFuture<std::optional<QDate>> pickDateIn(QWidget* context, const QDate& initial,
                                                     const QDate& first, const QDate& last,
                                                     AppLocale locale) = 0;
    // An hour and minute on the 24-hour dial, whatever the system's own habit.
    virtual QFuture<std::optional<QTime>> pickTime(QWidget* context, const QTime& initial) = 0;
};

// The overlay pickers of the kit unless something else is put in place.
extern const Provider<DateTimePickers> dateTimePickersProvider;

} // namespace zt
