/*
 * Builds a framed list of roles with check boxes and reports each flip through a callback.
 * setSelection passes the roles, the selection and the locks through roleCheckboxRows and makes
 * the widgets anew. A flip changes nothing here: it calls m_onToggle with the role's id and the
 * wanted state, and the rows follow when setSelection is next called.
 */
#include "areas/company/widgets/employees/RoleSelectionEditor.h"

#include "areas/company/CompanyRoleLabel.h"
#include "areas/company/texts/EmployeesTexts.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace zt {

RoleSelectionEditor::RoleSelectionEditor(
    QList<CompanyRole> roles, QSet<QString> lockedCodes, std::optional<QString> lockedHint,
    std::function<void(const QString& roleId, bool ticked)> onToggle, QWidget* parent)
    : QWidget(parent), m_roles(std::move(roles)), m_lockedCodes(std::move(lockedCodes)),
      m_lockedHint(std::move(lockedHint)), m_onToggle(std::move(onToggle))
{
    setObjectName(QStringLiteral("roleSelectionEditor"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // Builds the first rows with nothing selected; m_column has to exist by then.
    setSelection({});
}

void RoleSelectionEditor::setSelection(const QStringList& selected)
{
    // The rows are few (a company's roles), so they are made again: the rules may change any.
    QWidget* focused = focusWidget();
    // Focus is remembered as a row number, since the box itself is deleted below; -1 when no box
    // had it.
    const int focusedRow = m_boxes.indexOf(qobject_cast<QCheckBox*>(focused));
    // A layout item does not own its widget, so both are deleted. The frame takes its tiles and
    // boxes with it at once.
    while (QLayoutItem* item = m_column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_boxes.clear();
    m_rows = roleCheckboxRows(m_roles, selected, m_lockedCodes, m_lockedHint);
    if (m_rows.isEmpty()) {
        QLabel* none = makeLabel(EmployeesTexts::rolesNotLoaded(), 14, QFont::Normal,
                                 colourAt(palette::secondaryText), this);
        none->setObjectName(QStringLiteral("rolesNotLoaded"));
        m_column->addWidget(none);
        return;
    }
    auto* frame = new Surface(this);
    frame->setBorder(colourAt(palette::border));
    frame->setRadius(8);
    auto* list = new QVBoxLayout(frame);
    list->setContentsMargins(1, 1, 1, 1);
    list->setSpacing(0);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const RoleCheckboxRow& row = m_rows.at(i);
        if (i > 0) {
            auto* line = new QWidget(frame);
            line->setFixedHeight(1);
            line->setStyleSheet(QStringLiteral("background: #1A2C3E;"));
            list->addWidget(line);
        }
        auto* tile = new Surface(frame);
        tile->setObjectName(QStringLiteral("roleRow"));
        auto* box = new QHBoxLayout(tile);
        box->setContentsMargins(14, 10, 14, 10);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        const QColor text = row.disabled ? colourAt(palette::mutedText) : colourAt(palette::white);
        QLabel* label = makeLabel(roleDisplayName(row.role), 16, QFont::Normal, text, tile);
        // A role's name is shown as it is written; text that looks like markup would otherwise be
        // open to QLabel's rich text detection.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        texts->addWidget(label);
        if (row.hint) {
            QLabel* hint =
                makeLabel(*row.hint, 13, QFont::Normal, colourAt(palette::secondaryText), tile);
            hint->setObjectName(QStringLiteral("roleRowHint"));
            hint->setWordWrap(true);
            texts->addWidget(hint);
        }
        box->addLayout(texts, 1);
        auto* check = new QCheckBox(tile);
        check->setChecked(row.ticked);
        check->setEnabled(!row.disabled);
        check->setAccessibleName(roleDisplayName(row.role));
        box->addWidget(check);
        m_boxes.append(check);
        // Copies, because row points into m_rows, which the next setSelection replaces. The wanted
        // state comes from here and not from the box: a row built unticked reports true.
        const QString id = row.role.id;
        const bool ticked = row.ticked;
        if (!row.disabled) {
            // On the next turn: the toggle rebuilds these rows, the box among them.
            const auto flip = [this, id, ticked] {
                QMetaObject::invokeMethod(
                    this, [this, id, ticked] { m_onToggle(id, !ticked); }, Qt::QueuedConnection);
            };
            tile->setOnPress(flip);
            // clicked comes from the user's mouse or keyboard, not from setChecked in code.
            QObject::connect(check, &QCheckBox::clicked, tile, [flip](bool) { flip(); });
        }
        list->addWidget(tile);
    }
    m_column->addWidget(frame);
    // The new list may be shorter, so the remembered row is checked against it.
    if (focusedRow >= 0 && focusedRow < m_boxes.size())
        m_boxes.at(focusedRow)->setFocus();
}

} // namespace zt
