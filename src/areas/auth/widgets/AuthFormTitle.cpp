/*
 * Builds a form's heading as a centred title over a row that sets the subtitle between two short
 * accent rules. Both labels are made in the constructor and kept, so the accessors in the header
 * can hand them out afterwards.
 */
#include "areas/auth/widgets/AuthFormTitle.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

QWidget* accentRule(QWidget* parent)
{
    auto* rule = new Surface(parent);
    rule->setFill(colourAt(accentColour()));
    rule->setFixedSize(24, 2);
    return rule;
}

} // namespace

AuthFormTitle::AuthFormTitle(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_title = makeLabel(title, 34, 900, colourAt(palette::white), this, 1);
    m_title->setAlignment(Qt::AlignCenter);
    column->addWidget(m_title);

    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Equal stretches at both ends share the spare width, so the rules stay 24 pixels wide, 12
    // from the subtitle, and the group stays centred.
    row->addStretch();
    row->addWidget(accentRule(line), 0, Qt::AlignVCenter);
    m_subtitle = makeLabel(subtitle, 11, 700, colourAt(palette::secondaryText), line, 3);
    row->addWidget(m_subtitle);
    row->addWidget(accentRule(line), 0, Qt::AlignVCenter);
    row->addStretch();
    column->addWidget(line);
}

} // namespace zt
