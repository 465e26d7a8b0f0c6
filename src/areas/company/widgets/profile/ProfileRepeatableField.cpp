#include "areas/company/widgets/profile/ProfileRepeatableField.h"

#include "areas/company/texts/CompanyProfileEditorTexts.h"
#include "areas/company/widgets/profile/ProfileFormParts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

ProfileRepeatableField::ProfileRepeatableField(const QStringList& rows, const QString& placeholder,
                                               const QString& prefix, QWidget* parent)
    : QWidget(parent), m_placeholder(placeholder), m_prefix(prefix), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("profileRepeatableField"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    for (const QString& row : rows)
        m_fields.append(profileform::textField(
            row, m_placeholder, true,
            m_prefix.isEmpty() ? profileform::kFieldWidth : profileform::kPrefixedFieldWidth,
            this));
    if (m_fields.isEmpty())
        addRow();
    else
        rebuild();
}

QStringList ProfileRepeatableField::texts() const
{
    QStringList texts;
    for (const QLineEdit* field : m_fields)
        texts.append(field->text());
    return texts;
}

void ProfileRepeatableField::addRow(const QString& text)
{
    QLineEdit* field = profileform::textField(
        text, m_placeholder, true,
        m_prefix.isEmpty() ? profileform::kFieldWidth : profileform::kPrefixedFieldWidth, this);
    m_fields.append(field);
    rebuild();
    field->setFocus(Qt::OtherFocusReason);
}

void ProfileRepeatableField::removeRow(int row)
{
    if (row < 0 || row >= m_fields.size())
        return;
    delete m_fields.takeAt(row);
    if (m_fields.isEmpty()) {
        addRow();
        return;
    }
    rebuild();
}

void ProfileRepeatableField::later(std::function<void()> change)
{
    // The pressed button's row is laid anew by the change: not while its press is under way.
    QTimer::singleShot(0, this, std::move(change));
}

void ProfileRepeatableField::rebuild()
{
    // The fields live on; only the rows around them are laid anew.
    for (QLineEdit* field : m_fields)
        field->setParent(this);
    qDeleteAll(m_rowBoxes);
    m_rowBoxes.clear();
    m_removes.clear();
    m_add = nullptr;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        auto* box = new QWidget(this);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        if (!m_prefix.isEmpty())
            row->addWidget(profileform::prefixBox(m_prefix, box));
        m_fields.at(i)->setParent(box);
        // The field takes the room first, up to its width; what is left stays at the end.
        row->addWidget(m_fields.at(i), 10);
        const int at = int(i);
        Surface* remove = profileform::iconButton(
            QStringLiteral("minusCircle"), colourAt(palette::accentRed),
            CompanyProfileEditorTexts::removeRow(),
            [this, at] { later([this, at] { removeRow(at); }); }, box);
        row->addWidget(remove);
        m_removes.append(remove);
        if (i == m_fields.size() - 1) {
            m_add = profileform::iconButton(
                QStringLiteral("addCircle"), colourAt(accentColour()),
                CompanyProfileEditorTexts::addRow(), [this] { later([this] { addRow(); }); }, box);
            row->addWidget(m_add);
        } else {
            // The add button's place, so that every row's field is as wide.
            row->addSpacing(remove->width() + row->spacing());
        }
        row->addStretch(1);
        m_column->addWidget(box);
        m_rowBoxes.append(box);
        m_fields.at(i)->show();
    }
    // The fields outlive their rows and the buttons are new each time, so the focus chain
    // would hold every field before every button: Tab follows the rows instead.
    QWidget* previous = nullptr;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        for (QWidget* stop :
             {static_cast<QWidget*>(m_fields.at(i)), static_cast<QWidget*>(m_removes.at(i))}) {
            if (previous)
                QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
    if (previous && m_add)
        QWidget::setTabOrder(previous, m_add);
}

} // namespace zt
