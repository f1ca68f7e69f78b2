#pragma once
// The number type of the simulation and the series: extended precision natively.
// WebAssembly has no 80-bit type (there long double is slow software arithmetic), so the
// browser build defines QUANTOLUX_REAL_DOUBLE and runs the same code in double.

namespace core {

#ifdef QUANTOLUX_REAL_DOUBLE
using Real = double;
#else
using Real = long double;
#endif

// A literal of the number type: 0.5_r. Written in long double and converted once, so the
// native values are exactly those of the former L literals.
constexpr Real operator""_r(long double value) { return static_cast<Real>(value); }

}  // namespace core
