#include "api/CompanyOption.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

namespace zt {

namespace {

const QString kPersonalKey = QStringLiteral("#personal");

// A name is shown on one line of the menu: a line break or another control character sent with
// it would break that line, or hide what follows it.
QString plainName(const QString& sent)
{
    QString name = sent;
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return name.simplified();
}

} // namespace

QString CompanyOption::key() const
{
    return personal ? kPersonalKey : companyId;
}

CompanyOption CompanyOption::fromJson(const QJsonObject& object, const QString& sessionCompanyId,
                                      bool personalSession)
{
    CompanyOption option;
    option.companyId = json::text(object, "companyId");
    option.companyName = plainName(json::text(object, "companyName"));
    option.companyLogoUrl = json::trimmedOrNone(object, "companyLogoUrl");
    option.personal = json::isTrue(object, "personal");
    // A personal session is in no company, whatever its token last named.
    option.current = option.personal ? personalSession
                                     : !personalSession && !option.companyId.isEmpty() &&
                                           option.companyId == sessionCompanyId;
    return option;
}

QString CompanyOption::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
