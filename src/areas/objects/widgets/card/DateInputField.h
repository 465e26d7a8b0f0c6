#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QDate>

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class AppIcon;
class ProviderScope;
class Surface;

// A day of a filter: a grey label above a 150 × 38 box with the date as "dd.MM.yyyy" or the
// grey "дд.мм.гггг", ending in a calendar icon while empty or a clearing cross while set. The
// box opens the date picker in Russian whatever the console's language, from 2020-01-01 to
// 2100-01-01 at the date or today; a picked day, or the cross, calls the change with it.
class DateInputField : public QWidget
{
public:
    using Change = std::function<void(std::optional<QDate>)>;

    static constexpr int kBoxWidth = 150;
    static constexpr int kBoxHeight = 38;

    DateInputField(ProviderScope& scope, const QString& label, Change change,
                   QWidget* parent = nullptr);

    void setDate(std::optional<QDate> date);
    std::optional<QDate> date() const { return m_date; }
    void setLabel(const QString& label);

    Surface* box() const { return m_box; }
    Surface* clearButton() const { return m_clear; }
    QString shownText() const;
    // Opens the picker as a click on the box does.
    void openPicker();

private:
    ProviderScope& m_scope;
    Change m_change;
    std::optional<QDate> m_date;
    QLabel* m_label;
    Surface* m_box;
    QLabel* m_text;
    AppIcon* m_calendar;
    Surface* m_clear;
};

} // namespace zt
