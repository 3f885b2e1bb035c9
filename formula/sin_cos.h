#pragma once

#include "formula/real.h"

// The sine and cosine of the evaluator. The library's long-double functions
// reduce every argument by π/2 with a many-word multiple-precision 2/π, which
// is most of their time; here an argument below 2^24 in size is reduced by a
// three-part π/2 in a few exact operations, and the reduced argument, a head
// and a tail, goes through short polynomials and a table of sines and
// cosines that keep every bit: the value is within about 0.55 ulp of the
// true one, and so within an ulp of the library's (whose own error reaches
// about 1.4 ulp). Arguments the short reduction cannot serve to the last bit
// (larger ones, and those within 2^-32 of a nonzero multiple of π/2, where
// the reduction cancels) and non-finite ones go to the library.
namespace tremolas {

Real SinOf(Real x);
Real CosOf(Real x);

}  // namespace tremolas
