/*
 * Lays out a modal card with a header and, below it, either a scrolling list with a save bar or
 * one fixed body. setChildren() and setBody() switch between the two by hiding one side and
 * showing the other, then fit the card again. The lock and the save action are remembered here and
 * passed on together, so subclasses may set them in either order. A replaced list or body is
 * deleted later, not at once, because the call may come from one of its own controls.
 */
#include "areas/devices/widgets/settings/OutputDialogFrame.h"

#include "areas/devices/widgets/settings/OutputSaveBar.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/components/WholeBodyScroll.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

namespace zt {

OutputDialogFrame::OutputDialogFrame(QWidget* host, TimeSource& time, const QString& title)
    : OverlayQuestion<bool>(host, colourAt(palette::dialogSurface),
                            {.maxWidth = kMaxWidth, .sideMargin = 24, .verticalMargin = 24}, false)
{
    setObjectName(QStringLiteral("outputDialogFrame"));
    // The cast is unchecked and relies on the base class's card being a Surface.
    auto* frameCard = static_cast<Surface*>(card());
    frameCard->setRadius(14);
    frameCard->setMaximumHeight(kMaxHeight);
    m_column = new QVBoxLayout(frameCard);
    m_column->setContentsMargins(20, 16, 20, 20);
    m_column->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    m_title = makeLabel(title, 18, QFont::DemiBold, colourAt(palette::white), frameCard);
    m_title->setObjectName(QStringLiteral("outputDialogTitle"));
    m_title->setWordWrap(true);
    // Two text lines and 2 px of slack: with a line spacing of 22 px the title gets at most 46 px.
    m_title->setMaximumHeight(m_title->fontMetrics().lineSpacing() * 2 + 2);
    header->addWidget(m_title, 1);
    m_close = new Surface(frameCard);
    m_close->setObjectName(QStringLiteral("outputDialogClose"));
    m_close->setRadius(8);
    m_close->setToolTip(CommonTexts::close());
    m_close->setAccessibleName(CommonTexts::close());
    const QColor accent = colourAt(accentColour());
    auto* closeRow = new QHBoxLayout(m_close);
    closeRow->setContentsMargins(8, 4, 8, 4);
    closeRow->setSpacing(6);
    closeRow->addWidget(makeIcon(QStringLiteral("closeCircle"), 20, accent, m_close));
    closeRow->addWidget(makeLabel(CommonTexts::close(), 14, QFont::Medium, accent, m_close));
    m_close->setHoverOverlay(withOpacity(accent, 0.12));
    m_close->setKeyboardFocusRing(accent);
    m_close->setOnPress([this] { dismiss(); });
    header->addWidget(m_close, 0, Qt::AlignTop);
    m_column->addLayout(header);

    // This widget stays in the scroll area for the dialog's whole life; setChildren() only swaps
    // the list inside its layout.
    auto* host_ = new QWidget;
    auto* hostColumn = new QVBoxLayout(host_);
    hostColumn->setContentsMargins(0, 0, 6, 0);
    hostColumn->setSpacing(0);
    m_scroll = new WholeBodyScroll(host_, frameCard);
    m_column->addWidget(m_scroll, 1);
    m_save = new OutputSaveBar(time, frameCard);
    m_column->addWidget(m_save);
    setDefaultButton(m_save);
}

void OutputDialogFrame::setChildren(const QList<QWidget*>& children)
{
    // Focus and scroll position must be read before the old list is hidden, since hiding a focused
    // widget takes the focus away. A focused control without an object name cannot be found again.
    QWidget* focused = QApplication::focusWidget();
    const QString focusName =
        m_list && focused && m_list->isAncestorOf(focused) ? focused->objectName() : QString();
    const int scrolled = m_scroll->verticalScrollBar()->value();
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("outputDialogList"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (QWidget* child : children)
        column->addWidget(child);
    // The stretch takes up spare height, so the rows stay together at the top.
    column->addStretch(1);
    auto* hostColumn = static_cast<QVBoxLayout*>(m_scroll->widget()->layout());
    if (m_list) {
        // The old list stays in the layout until the event loop deletes it; once hidden it takes
        // up no space beside the new one.
        m_list->hide();
        m_list->deleteLater();
    }
    m_list = list;
    hostColumn->addWidget(list);
    // A new list starts enabled, so a lock set earlier has to be applied to it again.
    list->setEnabled(!m_locked);
    m_scroll->show();
    m_save->show();
    if (m_body)
        m_body->hide();
    refit();
    // A scroll bar clamps its value to its current range, so the position is restored only after
    // refit() has sized the new list.
    m_scroll->verticalScrollBar()->setValue(scrolled);
    if (!focusName.isEmpty()) {
        // findChild returns the first match, so object names must be unique within the list for
        // the focus to return to the right control.
        if (auto* again = list->findChild<QWidget*>(focusName))
            again->setFocus(Qt::OtherFocusReason);
    }
}

// The card becomes the body's parent and so its owner. Passing the body already shown is allowed
// and does not delete it.
void OutputDialogFrame::setBody(QWidget* body)
{
    if (m_body && m_body != body) {
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = body;
    body->setParent(card());
    // Position 1 is right under the header, ahead of the hidden list and save bar.
    m_column->insertWidget(1, body, 1);
    body->show();
    m_scroll->hide();
    m_save->hide();
    refit();
}

// May be called before there is a list; the flag is kept and applied by the next setChildren().
void OutputDialogFrame::setLocked(bool locked)
{
    m_locked = locked;
    if (m_list)
        m_list->setEnabled(!locked);
    m_close->setPressable(!locked);
    m_close->setEnabled(!locked);
    m_save->setState(locked, m_onSave);
}

void OutputDialogFrame::setOnSave(std::function<void()> onSave)
{
    m_onSave = std::move(onSave);
    m_save->setState(m_locked, m_onSave);
}

void OutputDialogFrame::open()
{
    refit();
    present();
}

QString OutputDialogFrame::title() const
{
    return m_title->text();
}

// The lock is tested here as well as on the button, so a call that does not come from "Close" is
// refused too.
void OutputDialogFrame::dismiss()
{
    if (m_locked)
        return;
    OverlayQuestion<bool>::dismiss();
}

void OutputDialogFrame::refit()
{
    card()->adjustSize();
    fitToHost();
}

} // namespace zt
