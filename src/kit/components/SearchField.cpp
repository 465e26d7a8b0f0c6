/*
 * Wraps a frameless line edit and an icon in a painted box and passes the edit's text changes to a
 * callback. The box draws the ground, while the edit inside stays transparent.
 */
#include "kit/components/SearchField.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

namespace zt {

SearchField::SearchField(const QString& hint, std::function<void(const QString&)> onChanged,
                         QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("searchFieldBox"));
    setFixedHeight(kHeight);
    // Has the style sheet's background painted for this plain widget.
    setAttribute(Qt::WA_StyledBackground);
    // The selector matches the object name set above, so the ground and corners apply to the box
    // and not to its children.
    setStyleSheet(QStringLiteral("#searchFieldBox { background: #0B1524; border-radius: 10px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(makeIcon(QStringLiteral("magnifier"), 18, colourAt(palette::mutedText), this));
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setPlaceholderText(hint);
    m_field->setAccessibleName(hint);
    m_field->setFrame(false);
    m_field->setStyleSheet(QStringLiteral(
        "QLineEdit { background: transparent; color: white; border: none; font-size: 13px; }"));
    // textChanged also fires when code sets the text, not only on typing.
    QObject::connect(m_field, &QLineEdit::textChanged, this,
                     [onChanged = std::move(onChanged)](const QString& text) {
                         if (onChanged)
                             onChanged(text);
                     });
    row->addWidget(m_field, 1);
    // Tab and a click on the box give the keyboard to the field.
    setFocusProxy(m_field);
}

} // namespace zt
