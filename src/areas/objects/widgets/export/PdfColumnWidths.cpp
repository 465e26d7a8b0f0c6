/*
 * Divides a given width among table columns, trying the roomiest case first. Natural widths that
 * fit are stretched, otherwise the minimums are kept and topped up, and when even those do not fit
 * they are cut. Negative needs count as 0 and a minimum is held to its natural width, in the sums
 * as in the shares.
 */
#include "areas/objects/widgets/export/PdfColumnWidths.h"

#include <algorithm>
#include <numeric>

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
    // Even shares, which also keeps the division by the sum away from zero.
    if (naturalSum <= 0)
        return QList<double>(needs.size(), total / double(needs.size()));
    if (naturalSum <= total) {
        // Natural widths of 100 and 300 in a total of 800 become 200 and 600.
        for (const PdfColumnNeed& need : needs)
            widths << std::max(need.natural, 0.0) * total / naturalSum;
        return widths;
    }
    if (minimumSum >= total) {
        // The narrow columns first: each takes its minimum or an even share of what is left,
        // whichever is less, so that one word of thousands of letters cannot squeeze the other
        // columns to nothing.
        QList<qsizetype> order(needs.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&needs](qsizetype a, qsizetype b) {
            return needs.at(a).minimum < needs.at(b).minimum;
        });
        widths = QList<double>(needs.size(), 0.0);
        double left = total;
        for (qsizetype k = 0; k < order.size(); ++k) {
            const PdfColumnNeed& need = needs.at(order.at(k));
            // Minimums of 50, 60 and 900 in 300 meet shares of 100, 125 and 190, so the widths are
            // 50, 60 and 190.
            const double share = left / double(order.size() - k);
            const double width =
                std::min(std::clamp(need.minimum, 0.0, std::max(need.natural, 0.0)), share);
            widths[order.at(k)] = width;
            left -= width;
        }
        return widths;
    }
    const double lackSum = naturalSum - minimumSum;
    const double room = total - minimumSum;
    for (const PdfColumnNeed& need : needs) {
        const double minimum = std::clamp(need.minimum, 0.0, std::max(need.natural, 0.0));
        const double lack = std::max(need.natural, 0.0) - minimum;
        // Minimums of 50 and 50, naturals of 100 and 250 and a total of 200 leave a room of 100
        // for lacks of 50 and 200: the widths are 70 and 130.
        widths << minimum + (lackSum > 0 ? room * lack / lackSum : 0.0);
    }
    return widths;
}

} // namespace zt
