#pragma once

class QListView;
class QWidget;

namespace zt {

// A list of the side panel: painted rows of their own heights on the panel's ground, scrolled
// by the pixel with the slim dark bar, laid out again as the panel's width changes; the
// keyboard moves through it with the arrows and chooses a row with Enter.
QListView* makePanelList(QWidget* parent);

} // namespace zt
