#include "surface/parametric_definition.h"

#include <cmath>
#include <utility>

#include "formula/constant_formula.h"

namespace tremolas {

ParametricReading ReadParametricDefinition(const ParametricDefinition& definition) {
  const auto refuse = [](ParametricField field, ErrorCode code, std::size_t faultAt) {
    return ParametricReading{nullptr, ParametricFault{field, code, faultAt}};
  };
  // The formula language's text for a stray character names x and y: a
  // formula of u and v gets its own, an interval's end the number's.
  const auto stray = [](ErrorCode code, ErrorCode instead) {
    return code == error::kBadFormulaCharacter ? instead : code;
  };
  ParametricSurface::Formulas formulas;
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    if (const ErrorCode code = formulas[i].Read(definition.formulas[i], FormulaVariables::kUV); code != error::kNone) {
      return refuse(static_cast<ParametricField>(i), stray(code, error::kBadParametricCharacter),
                    formulas[i].lastFaultAt());
    }
  }
  const std::array<const std::string*, 4> endTexts{&definition.uFrom, &definition.uTo, &definition.vFrom,
                                                   &definition.vTo};
  std::array<Real, 4> ends{};
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const ConstantReading end = ReadConstantFormula(*endTexts[i]);
    const auto field = static_cast<ParametricField>(static_cast<std::size_t>(ParametricField::kUFrom) + i);
    if (end.code != error::kNone) return refuse(field, stray(end.code, error::kBadFormulaNumber), end.faultAt);
    ends[i] = end.value;
  }
  const auto [uFrom, uTo, vFrom, vTo] = ends;
  if (!(uFrom < uTo)) return refuse(ParametricField::kUTo, error::kEmptyInterval, 0);
  if (!(vFrom < vTo)) return refuse(ParametricField::kVTo, error::kEmptyInterval, 0);
  // Ends so far apart that their distance is beyond the range leave no step
  // to difference with.
  if (!std::isfinite(uTo - uFrom)) return refuse(ParametricField::kUTo, error::kBadFieldNumber, 0);
  if (!std::isfinite(vTo - vFrom)) return refuse(ParametricField::kVTo, error::kBadFieldNumber, 0);
  return {std::make_unique<ParametricSurface>(std::move(formulas), uFrom, uTo, vFrom, vTo), std::nullopt};
}

}  // namespace tremolas
