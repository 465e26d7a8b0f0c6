#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

struct CompanyDetails;

// A fixed list of choices: each code with its label in the current language, in the order every
// list shows them. Built afresh at each call, so that a change of language shows at once.
using CompanyOptions = QList<QPair<QString, QString>>;

// The legal forms ("LLP", "JSC", …, "OTHER").
CompanyOptions legalFormLabels();
// The company types ("SECURITY_COMPANY", …, "OTHER").
CompanyOptions companyTypeLabels();
// The brackets of the number of employees, each its own label: "1—10" … "501+", with an em
// dash.
QStringList employeeCountOptions();

// The label of a table's code; none when the table has no such code.
const QString* optionLabel(const CompanyOptions& options, const QString& code);

// The company type as shown: the service's own label when it sent one, else the label of the
// code (in capitals) among the types, then among the legal forms, else the code as it came.
QString typeDisplayLabel(const CompanyDetails& details);
// "<last> <first> <patronymic>", the empty ones left out.
QString directorFullName(const CompanyDetails& details);
// The contact phone first, then every further phone that is not the same text; repeats among
// the others stay.
QStringList phoneList(const CompanyDetails& details);
// The country, then on the next line the regions joined by ", "; either alone when the other is
// empty; empty when both are.
QString countryAndRegionsText(const CompanyDetails& details);

} // namespace zt
