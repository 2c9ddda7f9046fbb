// Sine and cosine that give the same bits on every machine and every maths library: a rolling thing's arc is
// part of the rules, and the browser build must replay a level exactly as the desktop does. Each value is the
// correctly rounded result (worked out with about 106 bits), so it is also what a good library returns.
#pragma once

namespace sim {

// Both for |x| up to about a million radians; the rules only ask for angles near one quarter turn.
double ExactSin(double x);
double ExactCos(double x);

}  // namespace sim
