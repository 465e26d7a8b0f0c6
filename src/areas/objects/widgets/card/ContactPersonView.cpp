/*
 * Lays out one contact person as an icon with a column beside it: the name and, where there is
 * something to show, a second row of details. The texts come from one helper that makes a
 * single-line label, and the getters read the full text back from those labels, so the view keeps
 * no copy of the record.
 */
#include "areas/objects/widgets/card/ContactPersonView.h"

#include "base/Palette.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

namespace {

LineClampedText* lineOf(const QString& text, int pixelSize, quint32 colour, QWidget* parent)
{
    auto* line = new LineClampedText(text, 1, parent);
    QFont font = line->font();
    font.setPixelSize(pixelSize);
    line->setFont(font);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colourAt(colour));
    line->setPalette(palette);
    return line;
}

} // namespace

// The name label is made even for an empty name, so nameText() needs no null test, unlike the two
// labels below that may stay null.
ContactPersonView::ContactPersonView(const ContactPersonRow& person, QWidget* parent)
    : QWidget(parent), m_name(lineOf(person.name, 13, palette::white, this))
{
    setObjectName(QStringLiteral("contactPersonView"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    line->addWidget(makeIcon(QStringLiteral("user"), 18, colourAt(palette::secondaryText), this), 0,
                    Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(m_name);
    if (!person.phones.isEmpty() || !person.email.isEmpty()) {
        auto* details = new QHBoxLayout;
        details->setSpacing(12);
        // With an e-mail but no phones no label is made for the phones, so the e-mail starts at
        // the left edge of the row.
        if (!person.phones.isEmpty()) {
            m_phones = lineOf(person.phones, 12, palette::secondaryText, this);
            details->addWidget(m_phones);
        }
        if (!person.email.isEmpty()) {
            m_email = lineOf(person.email, 12, palette::secondaryText, this);
            details->addWidget(m_email, 1);
        }
        column->addLayout(details);
    }
    line->addLayout(column, 1);
}

QString ContactPersonView::nameText() const
{
    return m_name->fullText();
}

QString ContactPersonView::phonesText() const
{
    return m_phones ? m_phones->fullText() : QString();
}

QString ContactPersonView::emailText() const
{
    return m_email ? m_email->fullText() : QString();
}

} // namespace zt
