#include "areas/objects/widgets/export/PdfColumnWidths.h"

#include <algorithm>

namespace zt {

QList<double> spreadPdfColumnWidths(const QList<PdfColumnNeed>& needs, double total)
{
    QList<double> widths;
    if (needs.isEmpty())
        return widths;
    double naturalSum = 0;
    double minimumSum = 0;
    for (const PdfColumnNeed& need : needs) {
        naturalSum += std::max(need.natural, 0.0);
        minimumSum += std::clamp(need.minimum, 0.0, std::max(need.natural, 0.0));
    }
    const auto evenly = [&] { return QList<double>(needs.size(), total / double(needs.size())); };
    if (naturalSum <= 0)
        return evenly();
    if (naturalSum <= total) {
        for (const PdfColumnNeed& need : needs)
            widths << std::max(need.natural, 0.0) * total / naturalSum;
        return widths;
    }
    if (minimumSum >= total || minimumSum <= 0) {
        if (minimumSum <= 0) {
            for (const PdfColumnNeed& need : needs)
                widths << std::max(need.natural, 0.0) * total / naturalSum;
            return widths;
        }
        for (const PdfColumnNeed& need : needs)
            widths << std::clamp(need.minimum, 0.0, need.natural) * total / minimumSum;
        return widths;
    }
    const double lackSum = naturalSum - minimumSum;
    const double room = total - minimumSum;
    for (const PdfColumnNeed& need : needs) {
        const double minimum = std::clamp(need.minimum, 0.0, std::max(need.natural, 0.0));
        const double lack = std::max(need.natural, 0.0) - minimum;
        widths << minimum + (lackSum > 0 ? room * lack / lackSum : 0.0);
    }
    return widths;
}

} // namespace zt
