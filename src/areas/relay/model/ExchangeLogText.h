#pragma once

#include "areas/relay/model/ExchangeLogEntry.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The exchange log as text. Its lines carry what receivers and transports sent, so a control
// character may be in them; it is written as the frame bytes are (<0x0a>), so that neither the
// view nor the copied text breaks a line or rings a terminal.

// The text with every control character (and line or paragraph separator) as <0xNN>, or
// <0xNNNN> above 0xff.
QString visibleLogText(const QString& text);
// What "Copy" puts on the clipboard: every line in its text form (ExchangeLogEntry::toString),
// the oldest first, joined by CR LF with none after the last.
QString exchangeLogClipboardText(const QList<ExchangeLogEntry>& newestFirst);

} // namespace zt
