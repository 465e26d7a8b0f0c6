/*
 * Shows a list of groups as bordered rows in a scrolling area, or a centred message when there are
 * none. The constructor turns each JSON group into a name and a details text, stores both and
 * builds the row from the stored strings. The view is not updated afterwards, so a changed list
 * needs a new view. The accessors return the stored strings rather than reading the labels.
 */
#include "areas/devices/widgets/GroupListView.h"

#include "areas/devices/GroupReading.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include "kit/components/DarkScrollBar.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace {

QWidget* groupRow(const QString& name, const QString& details, QWidget* parent)
{
    auto* box = new Surface(parent);
    box->setFill(colourAt(palette::pageBackground));
    box->setBorder(colourAt(palette::border));
    box->setRadius(8);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    row->addWidget(makeIcon(QStringLiteral("folder"), 18, colourAt(accentColour()), box), 0,
                   Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    QLabel* title = makeLabel(QString(), 13, QFont::Bold, Qt::white, box);
    setOutsideText(*title, name, text_room::line);
    column->addWidget(title);
    // Without details the line is left out altogether, so the name has no blank line under it.
    if (!details.isEmpty()) {
        QLabel* line =
            makeLabel(QString(), 11, QFont::Normal, colourAt(palette::secondaryText), box);
        setOutsideText(*line, details, text_room::line);
        column->addWidget(line);
    }
    row->addLayout(column, 1);
    return box;
}

} // namespace

GroupListView::GroupListView(const QString& emptyText, const QList<QJsonObject>& groups,
                             const QString& icon, QWidget* parent)
    : QScrollArea(parent), m_empty(groups.isEmpty())
{
    // The rows always carry the folder; the icon names the segment to the tab that holds it.
    setAccessibleDescription(icon);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // The message takes the whole stretch of a page that grows with the viewport, which is what
    // centres it vertically as well. Both string lists stay empty in this case.
    if (m_empty) {
        QLabel* empty =
            makeLabel(emptyText, 13, QFont::Normal, colourAt(palette::secondaryText), page);
        empty->setAlignment(Qt::AlignCenter);
        empty->setWordWrap(true);
        column->addWidget(empty, 1);
    } else {
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(8);
        for (const QJsonObject& group : groups) {
            m_names.append(groupDisplayName(group));
            // Appended even when empty, so that the two lists keep the same length and index i
            // means the same group in both.
            m_details.append(groupDetails(group));
            column->addWidget(groupRow(m_names.last(), m_details.last(), page));
        }
        // Takes up the spare height when the groups don't fill the viewport; without it the rows
        // would be spread or stretched.
        column->addStretch(1);
    }
    // The page was created without a parent, and the scroll area takes ownership here, once its
    // layout is in place.
    setWidget(page);
}

QStringList GroupListView::shownNames() const
{
    return m_names;
}

QStringList GroupListView::shownDetails() const
{
    return m_details;
}

} // namespace zt
