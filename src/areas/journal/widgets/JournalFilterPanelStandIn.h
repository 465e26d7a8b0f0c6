#pragma once

#include <QtWidgets/QWidget>

namespace zt {

class ProviderScope;

// Holds the filter column's place until the panel built beside this screen lands; then the
// screen includes the panel's own header and this file goes.
class JournalFilterPanel : public QWidget
{
public:
    explicit JournalFilterPanel(ProviderScope& scope, QWidget* parent = nullptr);
};

} // namespace zt
