/*
 * Solves Vincenty's inverse problem in two stages. The loop corrects the longitude difference on
 * an auxiliary sphere until it settles; the series after it turns the angle found there into
 * metres on the ellipsoid. The loop's results are declared outside it because that series works on
 * the values of the last round.
 */
#include "kit/map/GeodesicDistance.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace zt {

namespace {

// WGS-84.
constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kFlattening = 1 / 298.257223563;
// Works out to about 6356752.314 m.
constexpr double kSemiMinorAxis = (1 - kFlattening) * kSemiMajorAxis;

// Past this many rounds the longitude on the auxiliary sphere is taken not to settle: near the
// antipode it swings without end.
constexpr int kMaxIterations = 200;
// About 0.006 mm on the earth.
constexpr double kConvergence = 1e-12;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

double vincentyDistanceMetres(const GeoPosition& from, const GeoPosition& to)
{
    const double f = kFlattening;
    // Not wrapped at 180°: from 179 to -179 it is -358°, whose sine and cosine are those of 2°.
    // That is enough, since lambda enters the formula only through its sine and cosine.
    const double L = radians(to.longitude - from.longitude);
    // The reduced latitudes.
    const double U1 = std::atan((1 - f) * std::tan(radians(from.latitude)));
    const double U2 = std::atan((1 - f) * std::tan(radians(to.latitude)));
    const double sinU1 = std::sin(U1);
    const double cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2);
    const double cosU2 = std::cos(U2);

    double lambda = L;
    double sinSigma = 0;
    double cosSigma = 0;
    double sigma = 0;
    double cosSqAlpha = 0;
    double cos2SigmaM = 0;
    bool converged = false;
    for (int round = 0; round < kMaxIterations; ++round) {
        const double sinLambda = std::sin(lambda);
        const double cosLambda = std::cos(lambda);
        const double crossTerm = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        sinSigma = std::sqrt(cosU2 * sinLambda * cosU2 * sinLambda + crossTerm * crossTerm);
        // Must come before sinAlpha, which divides by sinSigma and would be 0 / 0 here.
        if (sinSigma == 0)
            return 0; // The same place.
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        // atan2 tells angles beyond 90° from those below it, which the sine alone could not.
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cosSqAlpha = 1 - sinAlpha * sinAlpha;
        // On the equator cos²α is 0 and the term has no meaning; it drops out with C = 0.
        cos2SigmaM = cosSqAlpha != 0 ? cosSigma - 2 * sinU1 * sinU2 / cosSqAlpha : 0;
        const double C = f / 16 * cosSqAlpha * (4 + f * (4 - 3 * cosSqAlpha));
        const double previous = lambda;
        lambda =
            L + (1 - C) * f * sinAlpha *
                    (sigma + C * sinSigma *
                                 (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
        // With a NaN coordinate this comparison is false in every round, so the loop runs out and
        // the function returns NaN below.
        if (std::abs(lambda - previous) <= kConvergence) {
            converged = true;
            break;
        }
    }
    if (!converged)
        return std::numeric_limits<double>::quiet_NaN();

    const double a2 = kSemiMajorAxis * kSemiMajorAxis;
    const double b2 = kSemiMinorAxis * kSemiMinorAxis;
    // Along the equator cosSqAlpha works out to 0, so uSq and B are 0 and A is 1. Sigma has then
    // settled at |L| / (1 - f), and the result is the semi-major axis times |L|, the arc of the
    // equator.
    const double uSq = cosSqAlpha * (a2 - b2) / b2;
    const double A = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
    const double B = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
    const double deltaSigma =
        B * sinSigma *
        (cos2SigmaM + B / 4 *
                          (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM) -
                           B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) *
                               (-3 + 4 * cos2SigmaM * cos2SigmaM)));
    return kSemiMinorAxis * A * (sigma - deltaSigma);
}

} // namespace zt
