#include "areas/journal/widgets/JournalScreen.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/widgets/JournalEventList.h"
#include "areas/journal/widgets/JournalFilterPanel.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>

namespace zt {

namespace {

// The faint box each half of the screen sits in.
Surface* faintBox(QWidget* parent)
{
    auto* box = new Surface(parent);
    box->setFill(colourAt(palette::white, 10.0 / 255));
    box->setRadius(12);
    box->setPressable(false);
    return box;
}

} // namespace

JournalScreen::JournalScreen(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("journalScreen"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);

    Surface* panelBox = faintBox(this);
    panelBox->setObjectName(QStringLiteral("journalPanelBox"));
    panelBox->setFixedWidth(kPanelWidth);
    // The panel is the whole column, with its own ground; the box only rounds its corners.
    auto* panelLayout = new QVBoxLayout(panelBox);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_panel = new JournalFilterPanel(scope, panelBox);
    panelLayout->addWidget(m_panel);
    row->addWidget(panelBox);

    Surface* listBox = faintBox(this);
    listBox->setObjectName(QStringLiteral("journalListBox"));
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_list = new JournalEventList(scope, listBox);
    listLayout->addWidget(m_list);
    row->addWidget(listBox, 1);
}

void JournalScreen::start()
{
    m_list->ensureStarted();
    // Never inside the build: the first page is asked for once the screen is in place.
    QTimer::singleShot(
        0, this, whileShown([this] { m_scope.notifier(journalFilterProvider).reloadJournal(); }));
}

} // namespace zt
