#include "sim/exact_trig.h"

#include <array>
#include <cmath>

// Everything here is plain IEEE double arithmetic: additions and products whose rounding errors are caught
// exactly (double-double numbers). The build keeps the compiler from fusing a product into an addition.
namespace sim {

namespace {

struct DD {
    double hi = 0, lo = 0;
};

constexpr DD FastTwoSum(double a, double b) {  // |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}

constexpr DD TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Splits a double into two halves of 26 bits, whose products are exact.
constexpr DD Split(double a) {
    const double t = 134217729.0 * a;  // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}

constexpr DD TwoProduct(double a, double b) {
    const double p = a * b;
    const DD sa = Split(a), sb = Split(b);
    return {p, ((sa.hi * sb.hi - p) + sa.hi * sb.lo + sa.lo * sb.hi) + sa.lo * sb.lo};
}

constexpr DD Add(DD a, DD b) {
    const DD s = TwoSum(a.hi, b.hi);
    const DD t = TwoSum(a.lo, b.lo);
    DD r = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(r.hi, r.lo + t.lo);
}

constexpr DD Negate(DD a) { return {-a.hi, -a.lo}; }

constexpr DD Multiply(DD a, DD b) {
    const DD p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

constexpr DD Divide(DD a, double b) {
    const double q1 = a.hi / b;
    const DD p = TwoProduct(q1, b);
    const DD rem = Add(a, Negate(p));
    const double q2 = rem.hi / b;
    return FastTwoSum(q1, q2);
}

// pi / 2 as three doubles of 53 bits each: hi + mid + lo.
constexpr double kHalfPiHi = 1.5707963267948966;
constexpr double kHalfPiMid = 6.123233995736766e-17;
constexpr double kHalfPiLo = -1.4973849048591698e-33;
constexpr double kTwoOverPi = 0.6366197723675814;

// Taylor series in nested form: 1 - r^2 c1 (1 - r^2 c2 (1 - ...)), with c_n = 1 / ((2n + k - 1)(2n + k)),
// k = 1 for the sine (times r), k = 0 for the cosine. Thirteen terms reach well below 2^-106 for |r| <= pi/4.
constexpr int kTerms = 13;
using Coefficients = std::array<DD, kTerms + 1>;

constexpr Coefficients MakeCoefficients(int k) {
    Coefficients c{};
    for (int n = 1; n <= kTerms; ++n) c[n] = Divide(DD{1, 0}, double((2 * n + k - 1) * (2 * n + k)));
    return c;
}

constexpr Coefficients kSineC = MakeCoefficients(1);
constexpr Coefficients kCosineC = MakeCoefficients(0);

DD Series(DD r2, const Coefficients& c) {
    DD t{1, 0};
    for (int n = kTerms; n >= 1; --n) t = Add(DD{1, 0}, Negate(Multiply(Multiply(t, r2), c[n])));
    return t;
}

// x = k pi/2 + r with |r| <= pi/4 (a hair more where the quotient rounds), r to about 106 bits; k mod 4 returned.
int Reduce(double x, DD& r) {
    const double k = std::nearbyint(x * kTwoOverPi);
    const DD a = TwoProduct(k, kHalfPiHi);
    const DD b = TwoProduct(k, kHalfPiMid);
    DD v = Add(DD{x, 0}, Negate(a));
    v = Add(v, Negate(b));
    v = Add(v, DD{-k * kHalfPiLo, 0});
    r = v;
    const long long q = static_cast<long long>(k);
    return static_cast<int>(((q % 4) + 4) % 4);
}

double Rounded(DD v) { return v.hi + v.lo; }

// Quadrant q of the turn: sin(x) is sin r, cos r, -sin r, -cos r for q = 0, 1, 2, 3.
double SinOfQuadrant(DD r, int q) {
    const DD r2 = Multiply(r, r);
    DD v = (q % 2 == 0) ? Multiply(r, Series(r2, kSineC)) : Series(r2, kCosineC);
    if (q >= 2) v = Negate(v);
    return Rounded(v);
}

}  // namespace

double ExactSin(double x) {
    if (x == 0 || !std::isfinite(x)) return x == 0 ? x : x - x;
    DD r;
    const int q = Reduce(x, r);
    return SinOfQuadrant(r, q);
}

double ExactCos(double x) {
    if (!std::isfinite(x)) return x - x;
    DD r;
    const int q = Reduce(x, r);
    return SinOfQuadrant(r, (q + 1) % 4);
}

}  // namespace sim
