/*
 * Shows a day in a box and reports wishes to change it without changing it itself: the cross and
 * the picker call m_change, and the shown day moves when the owner calls setDate(). That method is
 * the one place that writes m_date, and it keeps the text, its colour and the icon at the end in
 * step with it. The picker starts from m_date and answers later through a future, by which time
 * the field may be gone.
 */
#include "areas/objects/widgets/card/DateInputField.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/texts/ObjectLogTexts.h"
#include "base/Palette.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// These bounds go to the picker alone; setDate() does not test against them, so a day outside them
// can still be shown.
const QDate kFirstDay(2020, 1, 1);
const QDate kLastDay(2100, 1, 1);

} // namespace

DateInputField::DateInputField(ProviderScope& scope, const QString& label, Change change,
                               QWidget* parent)
    : QWidget(parent), m_scope(scope), m_change(std::move(change))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_label = makeLabel(label, 11, QFont::Normal, colourAt(palette::secondaryText), this);
    column->addWidget(m_label);

    m_box = new Surface(this);
    m_box->setObjectName(QStringLiteral("dateInputBox"));
    m_box->setFixedSize(kBoxWidth, kBoxHeight);
    m_box->setRadius(8);
    m_box->setFill(colourAt(palette::buttonSurface));
    m_box->setBorder(colourAt(palette::border), 1);
    m_box->setHoverOverlay(colourAt(palette::white, 0.06));
    m_box->setKeyboardFocusRing(colourAt(palette::white, 0.6));
    m_box->setAccessibleName(label);
    m_box->setOnPress([this] { openPicker(); });
    auto* row = new QHBoxLayout(m_box);
    row->setContentsMargins(12, 0, 8, 0);
    row->setSpacing(6);
    m_text = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::white), m_box);
    row->addWidget(m_text, 1);
    m_calendar = makeIcon(QStringLiteral("calendar"), 18, colourAt(palette::secondaryText), m_box);
    row->addWidget(m_calendar);
    m_clear = new Surface(m_box);
    m_clear->setObjectName(QStringLiteral("dateInputClear"));
    m_clear->setFixedSize(24, 24);
    m_clear->setRadius(12);
    m_clear->setHoverOverlay(colourAt(palette::white, 0.1));
    m_clear->setKeyboardFocusRing(colourAt(palette::white, 0.6));
    auto* clearRow = new QHBoxLayout(m_clear);
    clearRow->setContentsMargins(3, 3, 3, 3);
    clearRow->addWidget(
        makeIcon(QStringLiteral("closeCircle"), 18, colourAt(palette::secondaryText), m_clear));
    // The change may be an empty function, and calling an empty std::function throws, hence the
    // test.
    m_clear->setOnPress([this] {
        if (m_change)
            m_change(std::nullopt);
    });
    row->addWidget(m_clear);
    column->addWidget(m_box);
    // This comes last because setDate() uses the text, the calendar icon and the cross, which must
    // exist by then. It does not call m_change, so building a field reports nothing.
    setDate(std::nullopt);
}

void DateInputField::setLabel(const QString& label)
{
    m_label->setText(label);
    m_box->setAccessibleName(label);
}

// 5 March 2024 shows as "05.03.2024" with the cross, and no date shows the muted placeholder with
// the calendar icon. The owner can call this from within its change handler, since nothing is
// reported back.
void DateInputField::setDate(std::optional<QDate> date)
{
    m_date = date;
    const bool set = date.has_value();
    m_text->setText(set ? date->toString(QStringLiteral("dd.MM.yyyy"))
                        : ObjectLogTexts::datePlaceholder());
    QPalette look = m_text->palette();
    look.setColor(QPalette::WindowText,
                  set ? colourAt(palette::white) : colourAt(palette::mutedText));
    m_text->setPalette(look);
    m_calendar->setVisible(!set);
    m_clear->setVisible(set);
}

QString DateInputField::shownText() const
{
    return m_text->text();
}

void DateInputField::openPicker()
{
    // Today is taken from the scope's time source, not from the system clock directly.
    const QDate initial = m_date.value_or(m_scope.read(timeSourceProvider).now().date());
    QPointer<DateInputField> self(this);
    // The dates of the log are written the Russian way in every language, and so is the picker.
    m_scope.read(dateTimePickersProvider)
        .pickDateIn(this, initial, kFirstDay, kLastDay, AppLocale::ru)
        .then([self](const std::optional<QDate>& day) {
            // An answer without a day leaves the field as it was; clearing goes through the cross.
            if (self && day && self->m_change)
                self->m_change(day);
        });
}

} // namespace zt
