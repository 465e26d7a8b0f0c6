#pragma once

#include "kit/components/DateTimePickers.h"

namespace zt {

// The pickers as overlay dialogs over the window: a calendar or an hour and minute field, with
// "Confirm" and "Cancel"; Escape and a click beside the card cancel.
class OverlayDateTimePickers : public DateTimePickers
{
public:
    QFuture<std::optional<QDate>> pickDate(QWidget* context, const QDate& initial,
                                           const QDate& first, const QDate& last) override;
    QFuture<std::optional<QDate>> pickDateIn(QWidget* context, const QDate& initial,
                                             const QDate& first, const QDate& last,
                                             AppLocale locale) override;
    QFuture<std::optional<QTime>> pickTime(QWidget* context, const QTime& initial) override;
};

} // namespace zt
