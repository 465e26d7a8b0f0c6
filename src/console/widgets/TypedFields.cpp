/*
 * Carries typed text and keyboard focus from one page to another of the same class. Reading and
 * restoring walk the fields through the same helper, so a saved index names the matching field as
 * long as both pages build their fields in the same order.
 */
#include "console/widgets/TypedFields.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <cstring>
#include <typeinfo>

namespace zt {

namespace {

// Line fields first, then multi-line ones, each in the page's own order.
struct Fields
{
    QList<QLineEdit*> lines;
    QList<QPlainTextEdit*> plain;

    explicit Fields(const QWidget* page)
        : lines(page->findChildren<QLineEdit*>()), plain(page->findChildren<QPlainTextEdit*>())
    {
    }
    qsizetype size() const { return lines.size() + plain.size(); }
    QWidget* at(qsizetype i) const
    {
        // Line fields take the first indices: with two of them, index 3 is plain[1].
        return i < lines.size() ? static_cast<QWidget*>(lines[i]) : plain[i - lines.size()];
    }
};

} // namespace

TypedFields TypedFields::of(const QWidget* page)
{
    TypedFields typed;
    if (!page)
        return typed;
    // The dereferenced pointer gives the page's dynamic class, not QWidget, and the name outlives
    // the page.
    typed.pageKind = typeid(*page).name();
    const Fields fields(page);
    const QWidget* focus = QApplication::focusWidget();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QWidget* field = fields.at(i);
        if (auto* line = qobject_cast<QLineEdit*>(field))
            typed.texts << line->text();
        else
            typed.texts << static_cast<QPlainTextEdit*>(field)->toPlainText();
        if (field == focus)
            typed.focused = int(i);
    }
    return typed;
}

void TypedFields::restoreInto(QWidget* page) const
{
    if (!page || !pageKind || std::strcmp(pageKind, typeid(*page).name()) != 0)
        return;
    const Fields fields(page);
    if (fields.size() != texts.size())
        return;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QWidget* field = fields.at(i);
        // Set as if typed, so that the checks that run as the user types run on it too.
        if (auto* line = qobject_cast<QLineEdit*>(field)) {
            // Equal texts are skipped, so an unchanged field sends no change signal.
            if (line->text() != texts[i] && !line->isReadOnly())
                line->setText(texts[i]);
        } else if (auto* plainField = static_cast<QPlainTextEdit*>(field);
                   plainField->toPlainText() != texts[i] && !plainField->isReadOnly()) {
            plainField->setPlainText(texts[i]);
        }
    }
    // The saved index is in range here, because the field counts were found equal above.
    if (focused >= 0)
        fields.at(focused)->setFocus(Qt::OtherFocusReason);
}

} // namespace zt
