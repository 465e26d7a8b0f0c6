#pragma once

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace zt {

// The body of a settings page: a scroll area on the page's ground over one column of at most
// maxWidth, centred by stretches (an aligned column would take its hint height and squeeze its
// rows), gap above and below it. The page lays its cards into `column`.
struct SettingsPageColumn
{
    QScrollArea* scroll;
    QWidget* holder;
    QVBoxLayout* column;
};

SettingsPageColumn makeSettingsPageColumn(QWidget* parent, int maxWidth, int gap);

} // namespace zt
