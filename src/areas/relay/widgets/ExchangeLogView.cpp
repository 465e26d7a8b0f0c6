/*
 * Keeps the log list, its count line and its two buttons in step through setLog(), which fills the
 * model from the list it is given. Copying has two paths, the button through copyLog() and the key
 * through eventFilter(), and both end in putOnClipboard(). The clipboard and the clearing are
 * callbacks given to the constructor, so Clear does not touch the rows here: they go when setLog()
 * is called with an empty list.
 */
#include "areas/relay/widgets/ExchangeLogView.h"

#include "areas/relay/model/ExchangeLogText.h"
#include "areas/relay/texts/RelayDiagnosticsTexts.h"
#include "areas/relay/widgets/DiagnosticsListLook.h"
#include "areas/relay/widgets/ExchangeLogLineDelegate.h"
#include "areas/relay/widgets/ExchangeLogModel.h"
#include "areas/relay/widgets/PanelTextButton.h"
#include "base/Palette.h"
#include "kit/components/SnackBar.h"
#include "kit/components/Surface.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>

namespace zt {

ExchangeLogView::ExchangeLogView(TimeSource& time, std::function<void()> onClear,
                                 std::function<void(const QString&)> copy, QWidget* parent)
    : QWidget(parent), m_time(time), m_putOnClipboard(std::move(copy)),
      m_model(new ExchangeLogModel(this)), m_list(new QListView(this))
{
    setObjectName(QStringLiteral("exchangeLogView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* header = new QHBoxLayout;
    header->setSpacing(4);
    m_records = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_records->setObjectName(QStringLiteral("exchangeLogRecords"));
    header->addWidget(m_records, 1);
    m_copy = new PanelTextButton(
        RelayDiagnosticsTexts::copyLog(), [this] { copyLog(); }, this, QStringLiteral("copy"));
    m_copy->setObjectName(QStringLiteral("exchangeLogCopy"));
    header->addWidget(m_copy);
    m_clear = new PanelTextButton(RelayDiagnosticsTexts::clearLog(), std::move(onClear), this);
    m_clear->setObjectName(QStringLiteral("exchangeLogClear"));
    header->addWidget(m_clear);
    column->addLayout(header);

    auto* divider = new Surface(this);
    divider->setFill(colourAt(palette::border));
    divider->setFixedHeight(1);
    column->addWidget(divider);

    m_list->setObjectName(QStringLiteral("exchangeLogList"));
    m_list->setModel(m_model);
    // setItemDelegate() takes no ownership, so the list is made the parent. The delegate keeps a
    // reference to the model, not a copy.
    m_list->setItemDelegate(new ExchangeLogLineDelegate(*m_model, m_list));
    applyDiagnosticsListLook(*m_list);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The filter sees key presses before the list does, which lets eventFilter() replace the
    // list's own copying.
    m_list->installEventFilter(this);
    column->addWidget(m_list, 1);

    // Runs last because it uses the label, both buttons and the model made above; the tab starts
    // out empty.
    setLog({});
}

void ExchangeLogView::setLog(const QList<ExchangeLogEntry>& newestFirst)
{
    m_model->setItems(newestFirst);
    const bool any = !newestFirst.isEmpty();
    m_records->setText(any ? RelayDiagnosticsTexts::logRecords().arg(newestFirst.size())
                           : RelayDiagnosticsTexts::logEmpty());
    m_copy->setActive(any);
    m_clear->setActive(any);
}

void ExchangeLogView::copyLog()
{
    // An empty log leaves the clipboard as it was.
    if (m_model->rowCount() == 0)
        return;
    QList<ExchangeLogEntry> entries;
    entries.reserve(m_model->rows().size());
    for (const ExchangeLogRow& row : m_model->rows())
        entries.append(row.entry);
    putOnClipboard(exchangeLogClipboardText(entries));
    // copyLog() is public and can run while the tab is hidden; the text is then copied without a
    // message.
    if (isVisible())
        showSnackBarMessage(this, RelayDiagnosticsTexts::logCopied(), false, m_time);
}

bool ExchangeLogView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        const QModelIndexList picked = m_list->selectionModel()->selectedIndexes();
        if (!picked.isEmpty())
            putOnClipboard(m_model->copiedText(picked));
        // The key press is swallowed even with nothing selected, or QAbstractItemView would copy
        // the current line's display text itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ExchangeLogView::putOnClipboard(const QString& text)
{
    // Calling an empty std::function throws, so without a copy callback nothing is called.
    if (m_putOnClipboard)
        m_putOnClipboard(text);
}

} // namespace zt
