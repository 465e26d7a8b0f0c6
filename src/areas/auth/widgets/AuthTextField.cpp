/*
 * Builds a caption over a bordered box that holds a line edit and any trailing widgets. The border
 * depends on two things, the flag and the focus, and showFocus() is the one place that turns them
 * into a colour and a width. Focus events reach it through the event filter, and flag changes
 * through setFlagged().
 */
#include "areas/auth/widgets/AuthTextField.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

// Shared with givePasswordLook(), which sets a new style sheet on the edit and has to include
// these rules again to keep them.
QString bareLineEditStyle()
{
    return QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0;"
                          " color: %1; selection-background-color: %2; }")
        .arg(colourAt(palette::white).name(), colourAt(accentColour()).name());
}

AuthTextField::AuthTextField(const QString& caption, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_caption = makeLabel(caption, 11, 700, colourAt(palette::secondaryText), this, 1.5);
    column->addWidget(m_caption);

    m_box = new Surface(this);
    m_box->setFill(colourAt(palette::pageBackground, 0.6));
    m_box->setRadius(10);
    m_box->setFixedHeight(50);
    m_row = new QHBoxLayout(m_box);
    m_row->setContentsMargins(16, 0, 10, 0);
    m_row->setSpacing(8);
    m_edit = new QLineEdit(m_box);
    m_edit->setFrame(false);
    m_edit->setStyleSheet(bareLineEditStyle());
    QFont font = m_edit->font();
    font.setPixelSize(15);
    m_edit->setFont(font);
    QPalette p = m_edit->palette();
    p.setColor(QPalette::PlaceholderText, colourAt(palette::mutedText));
    m_edit->setPalette(p);
    m_edit->installEventFilter(this);
    // The edit fills the box's height, so a click anywhere in it places the cursor.
    m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_row->addWidget(m_edit, 1);
    column->addWidget(m_box);
    // textEdited fires for the user's typing but not for setText(), so filling the field from code
    // leaves the flag up.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { setFlagged(false); });
    showFocus(false);
}

QString AuthTextField::caption() const
{
    return m_caption->text();
}

// Widgets are appended after the edit, in the order of the calls. Only the edit has a stretch
// factor, so it is the one that gives up width for them.
void AuthTextField::addTrailing(QWidget* widget)
{
    widget->setParent(m_box);
    m_row->addWidget(widget, 0, Qt::AlignVCenter);
}

// The focus is read from the edit here, since a flag can change at any time and the border must
// suit both.
void AuthTextField::setFlagged(bool flagged)
{
    m_flagged = flagged;
    showFocus(m_edit->hasFocus());
}

void AuthTextField::mousePressEvent(QMouseEvent* event)
{
    // A click on the caption or the box's padding still lands in the field. No focus proxy
    // does this: a proxied widget would be a Tab stop of its own.
    if (event->button() == Qt::LeftButton) {
        m_edit->setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

// The event is only observed: the base returns false, so the edit still handles its own focus
// change.
bool AuthTextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        showFocus(event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(watched, event);
}

// The flag outranks the accent. A flagged box is red in either state, so its focus shows as a
// border of 2 instead of 1.
void AuthTextField::showFocus(bool focused)
{
    if (m_flagged)
        m_box->setBorder(colourAt(palette::accentRed), focused ? 2 : 1);
    else
        m_box->setBorder(focused ? colourAt(accentColour()) : colourAt(palette::border), 1);
}

} // namespace zt
