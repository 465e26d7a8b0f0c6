#pragma once

#include <QtCore/QString>

#include <span>

namespace zt {

struct JournalEvent;

// One row of a constant lookup from an upper-case key to a drawing of the journal icon set.
struct IconNameRow
{
    const char16_t* key;
    const char16_t* icon;
};

// The drawing every event without a known code or category shows.
inline constexpr char16_t kDefaultEventIcon[] = u"Notifications-M";

// The server's event codes and the drawing of each, in the order of the event-code dictionary.
std::span<const IconNameRow> eventCodeIconRows();
// The journal categories and the drawing an event of one shows when its code tells nothing.
std::span<const IconNameRow> categoryIconRows();

// The drawing of the code, looked up upper-cased; the default icon for any other code.
QString eventCodeIconName(const QString& code);

// The entry's drawing: its code's, else its category's, else the default icon.
QString iconName(const JournalEvent& event);

} // namespace zt
