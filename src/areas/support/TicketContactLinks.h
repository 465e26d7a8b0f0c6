#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

namespace zt {

// The dialler link of a client's phone however it was written: "tel:" with the plus signs and
// digits alone; none when no digit is left.
std::optional<QUrl> ticketPhoneLink(const std::optional<QString>& phone);

// The mail link of a client's address, the address trimmed and encoded as the link's path, so
// that a "?" or "&" in what the client typed adds no subject, copy or body to the mail; none
// when nothing is left.
std::optional<QUrl> ticketMailLink(const std::optional<QString>& email);

} // namespace zt
