/*
 * Loads an object's notes and shows them as a scrolled list, or a loading, failed or empty page in
 * its place. Each load, whether queued by the constructor or setObject or started by the retry
 * button, ends up in loadNotesOf, which takes a new number from m_lastLoad; an answer whose number
 * is no longer the latest is dropped. The outcome is kept in m_loading, m_failed and m_notes.
 * showRows rebuilds the rows from the notes and showState picks the page, so both have to follow a
 * change of the notes.
 */
#include "areas/objects/widgets/ObjectNotesPanel.h"

#include "areas/objects/NoteSubtitle.h"
#include "areas/objects/ObjectNotesApi.h"
#include "areas/objects/texts/ObjectNotesTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineHeight.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallLoadingIndicator.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

// A note holds at most 2048 characters and is shown whole.
constexpr qsizetype kNoteRoom = 2048;
constexpr qreal kExpiredOpacity = 0.55;
constexpr int kDot = 6;

QLabel* greyMessage(const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(text, 12, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// Takes the widgets over as children of a new page and keeps them in the middle with equal
// stretches above and below.
QWidget* centred(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(8);
    column->addStretch(1);
    for (QWidget* widget : widgets) {
        widget->setParent(page);
        // A wrapping text takes the whole width: centred in a narrower box of its own, it would
        // be laid out for one width and drawn in another, its second line cut.
        column->addWidget(widget, 0,
                          qobject_cast<QLabel*>(widget) ? Qt::Alignment() : Qt::AlignHCenter);
    }
    column->addStretch(1);
    return page;
}

} // namespace

ObjectNotesPanel::ObjectNotesPanel(ObjectNotesApi& api, TimeSource& time,
                                   const MonitoredObject& object, QWidget* parent)
    : Screen(time, parent), m_api(api), m_object(object)
{
    setObjectName(QStringLiteral("objectNotesPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new Surface(this);
    header->setFill(colourAt(palette::buttonSurface));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 8, 12, 8);
    headerRow->addWidget(
        makeLabel(ObjectNotesTexts::title(), 13, QFont::Medium, colourAt(palette::white), header));
    column->addWidget(header);

    auto* body = new QWidget(this);
    // showState picks the last two pages by number, so the order of adding counts: loading 0,
    // failed 1, empty 2, rows 3.
    m_body = new QStackedLayout(body);
    m_loadingPage = new SmallLoadingIndicator(time, body);
    m_body->addWidget(m_loadingPage);

    m_failedText = greyMessage(ObjectNotesTexts::loadFailed(), body);
    m_retry = new DialogActionButton(
        CommonTexts::retry(), [this] { load(); }, false, body);
    m_retry->setFixedSize(140, 40);
    m_failedPage = centred(body, {m_failedText, m_retry});
    m_body->addWidget(m_failedPage);

    m_emptyText = greyMessage(ObjectNotesTexts::noNotes(), body);
    m_body->addWidget(centred(body, {m_emptyText}));

    auto* scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    m_rowsHolder = new QWidget(scroll);
    m_rowsColumn = new QVBoxLayout(m_rowsHolder);
    m_rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn->setSpacing(0);
    // The stretch stays the last item and pushes the rows to the top; showRows inserts in front of
    // it.
    m_rowsColumn->addStretch(1);
    scroll->setWidget(m_rowsHolder);
    m_body->addWidget(scroll);
    column->addWidget(body, 1);

    showState();
    loadSoon();
}

// Tells whether the notes on screen still belong to the object. A change in any other field does
// not cause a new load.
bool ObjectNotesPanel::isSameObject(const MonitoredObject& a, const MonitoredObject& b)
{
    return a.id == b.id && a.type == b.type && a.techId == b.techId;
}

void ObjectNotesPanel::setObject(const MonitoredObject& object)
{
    if (isSameObject(object, m_object)) {
        // The newer record is kept for a later retry, while the notes shown, or a load under way,
        // are left alone.
        m_object = object;
        return;
    }
    m_object = object;
    // The notes of the object before are gone at once, not when the new ones arrive.
    ++m_lastLoad;
    // Raising the number above already makes an answer for the former object stale, in the time
    // before the queued load takes a number of its own.
    m_notes.clear();
    m_loading = true;
    m_failed = false;
    showRows();
    showState();
    loadSoon();
}

void ObjectNotesPanel::loadSoon()
{
    // Outside the step that built or changed the panel; each queued load asks for the object it
    // was queued for, and only the answer to the latest one fills the panel.
    QTimer::singleShot(0, this, [this, object = m_object] { loadNotesOf(object); });
}

void ObjectNotesPanel::load()
{
    loadNotesOf(m_object);
}

void ObjectNotesPanel::loadNotesOf(const MonitoredObject& object)
{
    // If load 3 is still running when load 4 starts, the answer to 3 finds m_lastLoad at 4 and
    // changes nothing.
    const quint64 current = ++m_lastLoad;
    m_loading = true;
    m_failed = false;
    // This ends as an object without notes, not as a failure, so no retry is offered. The number
    // was raised before, so an earlier load cannot fill the panel afterwards.
    if (object.techId.isEmpty()) {
        // No device to ask: a path with an empty segment would reach another call.
        m_notes.clear();
        m_loading = false;
        showRows();
        showState();
        return;
    }
    showState();
    // A later load, for this object or another one, makes this answer stale.
    const auto isCurrent = [this, current] { return current == m_lastLoad; };
    // The handler takes the future itself and not its value, so it also runs when the fetch has
    // failed; result() then throws and the catch marks the failure.
    m_api.fetchObjectNotes(object)
        .then(whileShown([this, isCurrent](QFuture<QList<ObjectNote>> loaded) {
            if (!isCurrent())
                return;
            try {
                m_notes = loaded.result();
            } catch (...) {
                // The reason is the request log's; the operator is told the notes are missing.
                m_notes.clear();
                m_failed = true;
            }
            m_loading = false;
            // The rows are rebuilt before the page is switched, so the list does not come up with
            // the former notes.
            showRows();
            showState();
        }))
        .onFailed([] {});
}

void ObjectNotesPanel::showState()
{
    // Loading comes before failure and failure before the notes; message() tests in the same
    // order, so its text matches the page.
    if (m_loading)
        m_body->setCurrentWidget(m_loadingPage);
    else if (m_failed)
        m_body->setCurrentWidget(m_failedPage);
    else
        m_body->setCurrentIndex(m_notes.isEmpty() ? 2 : 3);
}

void ObjectNotesPanel::showRows()
{
    // The exchange leaves m_rows empty before the new rows are built, which the divider test below
    // relies on to recognise the first note.
    for (QWidget* row : std::exchange(m_rows, {})) {
        // deleteLater acts only back in the event loop; until then a row not hidden would still
        // take up room among the new ones.
        row->hide();
        row->deleteLater();
    }
    // These labels belong to the rows being deleted, so the pointers must not stay for rowTexts to
    // read.
    m_rowLabels.clear();
    for (const ObjectNote& note : m_notes) {
        // A divider precedes each note but the first, and is kept in m_rows to be removed with
        // them: three notes make five entries.
        if (!m_rows.isEmpty()) {
            auto* divider = new QFrame(m_rowsHolder);
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: #1A2C3E;"));
            // The last item is the stretch, so count() - 1 is the place just before it: with two
            // widgets and the stretch, index 2.
            m_rowsColumn->insertWidget(m_rowsColumn->count() - 1, divider);
            m_rows.append(divider);
        }
        auto* row = new QWidget(m_rowsHolder);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 10, 12, 10);
        line->setSpacing(10);
        auto* dot = new Surface(row);
        dot->setFixedSize(kDot, kDot);
        dot->setRadius(kDot / 2.0);
        dot->setFill(colourAt(palette::secondaryText));
        // A line of 14 px at 1.4 is 19.6 px high with its middle at 9.8; the margin of 7 and half
        // of the 6 px dot come to 10.
        auto* dotColumn = new QVBoxLayout;
        // Level with the middle of the first line of 14 px text at 1.4.
        dotColumn->setContentsMargins(0, 7, 0, 0);
        dotColumn->addWidget(dot);
        dotColumn->addStretch(1);
        line->addLayout(dotColumn);

        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        QLabel* text = makeLabel(QString(), 14, QFont::Normal, colourAt(palette::white), row);
        text->setWordWrap(true);
        setOutsideText(*text, note.text, kNoteRoom);
        setLineHeight(*text, 1.4);
        texts->addWidget(text);
        // Stays null for a note without a subtitle, and rowTexts then gives an empty string for
        // it.
        QLabel* small = nullptr;
        const QString subtitle = noteSubtitle(note);
        if (!subtitle.isEmpty()) {
            small = makeLabel(subtitle, 11, QFont::Normal,
                              colourAt(note.expired ? palette::accentRed : palette::secondaryText),
                              row);
            small->setWordWrap(true);
            texts->addWidget(small);
        }
        line->addLayout(texts, 1);
        if (note.expired) {
            // Set on the whole row, the effect dims dot, text and subtitle together. The row owns
            // it and takes it along when deleted.
            auto* dim = new QGraphicsOpacityEffect(row);
            dim->setOpacity(kExpiredOpacity);
            row->setGraphicsEffect(dim);
        }
        m_rowsColumn->insertWidget(m_rowsColumn->count() - 1, row);
        m_rows.append(row);
        m_rowLabels.append(qMakePair(text, small));
    }
}

// Empty both while loading and while rows are shown, so an empty result alone does not mean that
// notes have arrived.
QString ObjectNotesPanel::message() const
{
    if (m_loading)
        return {};
    if (m_failed)
        return m_failedText->text();
    return m_notes.isEmpty() ? m_emptyText->text() : QString();
}

QList<QPair<QString, QString>> ObjectNotesPanel::rowTexts() const
{
    QList<QPair<QString, QString>> out;
    for (const auto& [text, small] : m_rowLabels)
        out.append(qMakePair(labelPlainText(*text), small ? small->text() : QString()));
    return out;
}

} // namespace zt
