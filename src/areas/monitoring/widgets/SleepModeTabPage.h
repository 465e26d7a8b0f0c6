#pragma once

#include <QtWidgets/QWidget>

namespace zt {

// The page of the monitoring tab "sleep": for now its title only.
class SleepModeTabPage : public QWidget
{
public:
    explicit SleepModeTabPage(QWidget* parent = nullptr);
};

} // namespace zt
