/*
 * Ties a line edit to the filter's object number in both directions. Typing sends the text to the
 * notifier, and the listener writes a differing number from the state back into the field.
 */
#include "areas/journal/widgets/ObjectNumberFilterField.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/texts/JournalPanelTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

namespace zt {

ObjectNumberFilterField::ObjectNumberFilterField(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("objectNumberFilterField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("journalObjectNumber"));
    m_field->setPlaceholderText(JournalPanelTexts::enterObjectNumber());
    m_field->setFixedHeight(40);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: #010101; color: white; "
                                          "border: 1px solid #1A2C3E; border-radius: 8px; "
                                          "padding: 0 10px; font-size: 13px; }"
                                          " QLineEdit:focus { border-color: #8E8E93; }"));
    // Shows the number already in the filter when the field is built, without counting as an edit.
    m_field->setText(scope.read(journalFilterProvider).objectNumber);
    column->addWidget(m_field);

    // textEdited, not textChanged: a number put in from the state is no edit of the operator's.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_scope.notifier(journalFilterProvider).setJournalObjectNumber(text);
    });
    // Enter need not pass the text on, since each edit has already put it into the filter.
    connect(m_field, &QLineEdit::returnPressed, this,
            [this] { m_scope.notifier(journalFilterProvider).reloadJournal(); });
    keep(m_scope.listen(
        journalFilterProvider, [this](const JournalState& before, const JournalState& next) {
            // The second test drops the echo of the operator's own typing. Typing 5 between the
            // digits of "12" makes "152"; setting that same text again would throw the caret to
            // the end.
            if (before.objectNumber == next.objectNumber || next.objectNumber == m_field->text())
                return;
            m_field->setText(next.objectNumber);
            m_field->end(false);
        }));
}

} // namespace zt
