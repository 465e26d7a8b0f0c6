#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

namespace zt {

struct MonitoredObject;
struct MonitoringCompany;

// The company the object's security company tab shows: none without a link, without a company
// on it, or while the link's state is "NONE".
std::optional<MonitoringCompany> servicingCompanyOf(const MonitoredObject& object);

// The text of a link state, in the current language; none for a state the console does not know
// (one the service adds later shows the company without a state).
std::optional<QString> monitoringStateText(const QString& state);

// The company's name, else its full name.
QString companyTitle(const MonitoringCompany& company);

// The address a company's website text links to: the text as an address, no scheme added; none
// when it is no address at all. Whether it opens is the URL opener's to decide.
std::optional<QUrl> websiteLink(const QString& website);
QUrl phoneLink(const QString& phone);
QUrl mailLink(const QString& email);

} // namespace zt
