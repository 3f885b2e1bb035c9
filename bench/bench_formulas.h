#pragma once

#include <cmath>

#include "formula/real.h"

namespace tremolas::bench {

using tremolas::Real;

// The way a C++ programmer writes them: integer powers as products, a power
// of 0.5 as sqrt, the library's functions for the rest. A table of formulas
// holds them as function pointers, as a plotting program holds its surface.
struct BenchFormula {
  const char* text;
  Real (*native)(Real, Real);
};

const BenchFormula kFormulas[] = {
    {"x*y*(x*y+0.7)", [](Real x, Real y) { return x * y * (x * y + 0.7L); }},
    {"x^2+y^2", [](Real x, Real y) { return x * x + y * y; }},
    {"x^2-y^2", [](Real x, Real y) { return x * x - y * y; }},
    {"x*y", [](Real x, Real y) { return x * y; }},
    {"sin(3*x)*cos(2*y)", [](Real x, Real y) { return std::sin(3 * x) * std::cos(2 * y); }},
    {"exp(-(x^2+y^2))*cos(4*x)", [](Real x, Real y) { return std::exp(-(x * x + y * y)) * std::cos(4 * x); }},
    {"sqrt(1+x^2+y^2)", [](Real x, Real y) { return std::sqrt(1 + x * x + y * y); }},
    {"(x^2+3*y^2)*exp(1-x^2-y^2)", [](Real x, Real y) { return (x * x + 3 * y * y) * std::exp(1 - x * x - y * y); }},
    {"ln(1+x^2+y^2)*atan(x-y)", [](Real x, Real y) { return std::log(1 + x * x + y * y) * std::atan(x - y); }},
    // Numbers next to each other fold into one constant, the exponent's too:
    // the formula is tanh(3xy) + |x|^0.05, a power that is not a root.
    {"tanh(3*x*y)+abs(x)^0.5*0.1", [](Real x, Real y) { return std::tanh(3 * x * y) + std::pow(std::fabs(x), 0.05L); }},
};

}  // namespace tremolas::bench
