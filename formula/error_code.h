#pragma once

#include <cstdint>

namespace tremolas {

// A numbered message of the program's catalogue; 0 means no error.
using ErrorCode = std::int16_t;

namespace error {
constexpr ErrorCode kNone = 0;
constexpr ErrorCode kStrayClosingBracket = 1;
constexpr ErrorCode kPiMisspelt = 2;
constexpr ErrorCode kBadFormulaNumber = 3;
constexpr ErrorCode kBadFormulaCharacter = 4;
constexpr ErrorCode kTooManyConstants = 5;
constexpr ErrorCode kUnclosedBrackets = 6;
constexpr ErrorCode kNothingSignificant = 7;
constexpr ErrorCode kFormulaNotUnderstood = 8;
constexpr ErrorCode kBadFieldNumber = 11;
constexpr ErrorCode kSideNotPositive = 20;
constexpr ErrorCode kViewpointFootInside = 21;
constexpr ErrorCode kViewpointFootClose = 22;
constexpr ErrorCode kGaussPositive = 24;
constexpr ErrorCode kUmbilicPoint = 25;
constexpr ErrorCode kBadFunctionName = 26;
constexpr ErrorCode kNoPrinter = 28;
constexpr ErrorCode kGeodesicDirectionUndetermined = 29;
constexpr ErrorCode kPictureNotWritten = 31;
// An interval whose first end is not below its second.
constexpr ErrorCode kEmptyInterval = 32;
// A character no formula of u and v takes, in a parametric surface's formula.
constexpr ErrorCode kBadParametricCharacter = 33;
// From here on the values exceed 127, so a signed 8-bit type could not hold them.
constexpr ErrorCode kFigureTooTall = 128;
constexpr ErrorCode kTooManyOverflows = 129;
constexpr ErrorCode kFigureBehindViewer = 130;
constexpr ErrorCode kOutOfMemory = 140;
}  // namespace error

}  // namespace tremolas
