#pragma once

#include <QtCore/QString>

class QWidget;

namespace zt {

class Clipboard;
class TimeSource;

// The about tab's copy: the value as it stands, spaces and all, goes on the clipboard and the
// context's window says "Copied"; a blank value or the "—" of an empty row copies nothing and
// says nothing. True when something was copied.
bool copyWithToast(QWidget* context, Clipboard& clipboard, TimeSource& time, const QString& value);

} // namespace zt
