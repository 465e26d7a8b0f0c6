/*
 * Shows a snapshot of one team and passes the user's choice on to two callbacks. The constructor
 * copies the team's values into labels and does not keep the team, so a later change to it does
 * not appear here. Editing closes the dialog before its callback runs, while deleting first goes
 * through askDelete() and a separate question whose answer arrives later. m_closed is the state
 * these paths share: dismiss() sets it once, and the late answer checks it before touching the
 * dialog.
 */
#include "areas/company/widgets/teams/ResponseTeamDetailsDialog.h"

#include "app/async/Futures.h"
#include "areas/company/teams/ResponseTeamCells.h"
#include "areas/company/texts/ResponseTeamsPageTexts.h"
#include "areas/company/widgets/teams/ResponseTeamDeleteQuestion.h"
#include "areas/company/widgets/teams/ResponseTeamsButtons.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineClampedText.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SvgIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace zt {

ResponseTeamDetailsDialog::ResponseTeamDetailsDialog(QWidget* host, const ResponseTeam& team,
                                                     std::function<void()> onEdit,
                                                     std::function<void()> onDelete)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kBodyWidth + 48, .sideMargin = 24, .verticalMargin = 24}),
      m_onEdit(std::move(onEdit)), m_onDelete(std::move(onDelete))
{
    setObjectName(QStringLiteral("responseTeamDetailsDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    // A call sign or a value of any length keeps the card to the window: cut, whole in the
    // tooltip.
    auto* title = new LineClampedText(
        team.callSign.isEmpty() ? ResponseTeamsPageTexts::responseTeam() : team.callSign, 2, card);
    title->setStyleSheet(QStringLiteral("color: white; font-size: 20px; font-weight: 600;"));
    m_title = title;
    column->addWidget(m_title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    // The same 130 as the fixed width of the labels below, so the values start on one line and the
    // stretch gives them the rest of the card.
    grid->setColumnMinimumWidth(0, 130);
    grid->setColumnStretch(1, 1);
    const QList<QPair<QString, QString>> entries{
        {ResponseTeamsPageTexts::employee(), team.employeeName},
        {ResponseTeamsPageTexts::phone(), responseTeamFirstPhone(team)},
        {ResponseTeamsPageTexts::vehicle(), team.vehicle},
        {ResponseTeamsPageTexts::licencePlate(), team.vehicleRegistrationNumber},
        {ResponseTeamsPageTexts::availability(),
         team.enabled ? ResponseTeamsPageTexts::active() : ResponseTeamsPageTexts::disabled()},
        {ResponseTeamsPageTexts::id(), team.id}};
    for (const auto& [label, value] : entries) {
        QLabel* name = makeLabel(label, 14, QFont::Normal, colourAt(palette::secondaryText), card);
        name->setFixedWidth(130);
        name->setWordWrap(true);
        auto* shown = new LineClampedText(responseTeamShown(value), 3, card);
        shown->setStyleSheet(QStringLiteral("color: white; font-size: 14px;"));
        // The width hint is ignored, so a long value is cut to its column and does not push the
        // card wider.
        shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Read once for both widgets: adding the label already grows the grid, so a second
        // rowCount() would put the value one row below its label.
        const int row = grid->rowCount();
        grid->addWidget(name, row, 0, Qt::AlignTop);
        grid->addWidget(shown, row, 1, Qt::AlignTop);
        m_entries.append(qMakePair(name, static_cast<QLabel*>(shown)));
    }
    column->addLayout(grid);

    const QColor accent = colourAt(accentColour());
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    m_edit = makeResponseTeamsIconButton(
        CommonTexts::edit(), new AppIcon(AppIconData{QStringLiteral("pen")}, 16, accent),
        [this] {
            // The callback is copied out first because dismiss() schedules this dialog for
            // deletion, and the copy does not depend on the dialog's members. Closing before the
            // call also means the details are hidden by the time the editor is asked for.
            const std::function<void()> onEdit = m_onEdit;
            dismiss();
            if (onEdit)
                onEdit();
        },
        card);
    m_delete = makeResponseTeamsIconButton(
        CommonTexts::remove(),
        new SvgIcon(QStringLiteral("trash"), 16, accent, BoxFit::contain, nullptr),
        [this] { askDelete(); }, card);
    m_close = new DialogActionButton(
        CommonTexts::close(), [this] { dismiss(); }, false, card);
    m_close->setFixedHeight(36);
    m_close->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    actions->addWidget(m_edit);
    actions->addWidget(m_delete);
    actions->addStretch(1);
    actions->addWidget(m_close);
    column->addLayout(actions);
    setDefaultButton(m_close);
    fitToHost();
}

QList<QPair<QString, QString>> ResponseTeamDetailsDialog::entries() const
{
    // Reads the labels back, so the result holds what responseTeamShown() made of each value and
    // not the raw field of the team.
    QList<QPair<QString, QString>> shown;
    for (const auto& [name, value] : m_entries)
        shown.append(qMakePair(name->text(), value->text()));
    return shown;
}

void ResponseTeamDetailsDialog::askDelete()
{
    // m_question is a QPointer and turns null by itself when the question is destroyed, so a
    // second press is ignored while one question exists and works again afterwards.
    if (m_closed || m_question)
        return;
    // The question is hosted by this dialog's parent and not by the dialog, so it is not laid out
    // inside the details.
    auto* question = new ResponseTeamDeleteQuestion(parentWidget());
    m_question = question;
    question->answer()
        .then(guarded(this,
                      [this](bool yes) {
                          // Time passes between the question and its answer, so m_closed is tested
                          // again here. It is tested once more after m_onDelete(), because that
                          // callback may itself close the dialog, and a closed one must not be
                          // presented again.
                          if (yes && !m_closed && m_onDelete)
                              m_onDelete();
                          // The details come back on top of the page once the question goes.
                          if (!m_closed)
                              present();
                      }))
        .onFailed([](const OwnerGone&) {});
    question->open();
}

void ResponseTeamDetailsDialog::dismiss()
{
    // "Edit", "Close" and the overlay's own ways of closing can all arrive here, and after the
    // first call the rest do nothing. The object lives on until the event loop handles
    // deleteLater(), so isClosed() is already true while pointers to it still work.
    if (m_closed)
        return;
    m_closed = true;
    hide();
    deleteLater();
}

} // namespace zt
