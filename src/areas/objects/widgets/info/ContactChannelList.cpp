/*
 * Keeps an editable list of texts as rows of an input field and a remove button, with an add
 * button below. The fields and the row widgets are held in two lists that must stay the same
 * length and order, since a row's position in one picks the field in the other. Adding, removing
 * and typing all end in one notification, sent after the lists are up to date, so a listener can
 * read the entries at once.
 */
#include "areas/objects/widgets/info/ContactChannelList.h"

#include "areas/objects/widgets/info/ObjectInfoTextField.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

ContactChannelList::ContactChannelList(const QString& caption, const QStringList& entries,
                                       QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(
        makeLabel(caption, 13, QFont::Medium, colourAt(palette::secondaryText), this, 0.5));
    m_rows = new QVBoxLayout;
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(10);
    column->addLayout(m_rows);

    const QColor accent = colourAt(accentColour());
    m_add = new Surface(this);
    m_add->setFixedHeight(48);
    m_add->setRadius(8);
    m_add->setBorder(accent, 1);
    m_add->setKeyboardFocusRing(colourAt(palette::white));
    m_add->setAccessibleName(CommonTexts::add());
    // Calls addEntry without a text, which appends an empty row.
    m_add->setOnPress([this] { addEntry(); });
    auto* addRow = new QHBoxLayout(m_add);
    addRow->addWidget(makeLabel(CommonTexts::add(), 15, QFont::Medium, accent, m_add), 0,
                      Qt::AlignCenter);
    column->addWidget(m_add);

    // No listener yet: seeding is no change of the operator's.
    for (const QString& entry : entries)
        addEntry(entry);
}

// Reads the fields live and returns the texts untrimmed, with empty rows included; it is up to the
// caller to drop those.
QStringList ContactChannelList::entries() const
{
    QStringList texts;
    for (const QLineEdit* field : m_fields)
        texts.append(field->text());
    return texts;
}

void ContactChannelList::addEntry(const QString& text)
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    auto* box = new Surface(row);
    box->setFill(colourAt(palette::dialogSurface));
    box->setRadius(8);
    box->setFixedHeight(44);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(14, 0, 14, 0);
    auto* field = new QLineEdit(text, box);
    field->setStyleSheet(objectInfoInputStyle(QStringLiteral("QLineEdit")));
    field->setFont(objectInfoInputFont(field->font()));
    boxRow->addWidget(field);
    line->addWidget(box, 1);

    auto* remove = new Surface(row);
    remove->setFixedSize(36, 36);
    remove->setRadius(18);
    remove->setToolTip(CommonTexts::remove());
    remove->setAccessibleName(CommonTexts::remove());
    remove->setKeyboardFocusRing(colourAt(palette::white));
    auto* removeRow = new QHBoxLayout(remove);
    removeRow->setContentsMargins(0, 0, 0, 0);
    removeRow->addWidget(
        makeIcon(QStringLiteral("minusCircle"), 24, colourAt(palette::secondaryText), remove), 0,
        Qt::AlignCenter);
    // The position is looked up when pressed: entries before it may have gone meanwhile.
    remove->setOnPress([this, row] { removeEntry(m_rowWidgets.indexOf(row)); });
    line->addWidget(remove);

    // Connected after the field got its initial text, so that text sends no signal; the call at
    // the end of the method reports the new row once.
    QObject::connect(field, &QLineEdit::textChanged, this, [this] { changed(); });
    m_rows->addWidget(row);
    m_fields.append(field);
    m_rowWidgets.append(row);
    changed();
}

// An index out of range does nothing. That covers the -1 of a row already taken out: of three
// rows, removing the first moves the third from index 2 to 1, while the removed one is no longer
// found.
void ContactChannelList::removeEntry(qsizetype index)
{
    if (index < 0 || index >= m_fields.size())
        return;
    m_fields.removeAt(index);
    QWidget* row = m_rowWidgets.takeAt(index);
    // Hidden at once so the layout closes the gap, but deleted later, because the call can come
    // from the remove button inside this very row.
    row->hide();
    row->deleteLater();
    changed();
}

// Does nothing until a listener is set.
void ContactChannelList::changed()
{
    if (m_onChange)
        m_onChange();
}

} // namespace zt
