#include "shell/typed_viewpoint.h"

#include <cmath>

#include "formula/decimal_text.h"
#include "formula/fixed_point_text.h"
#include "shell/data_entry_dialog.h"

namespace tremolas {
namespace {

// More would not show in the dialog's narrow fields, and a thousandth of the
// viewpoint's place moves the picture by less than a pixel.
constexpr int kMostDecimals = 3;

std::optional<std::string> CoordinateText(Real value) {
  if (!std::isfinite(value)) return std::nullopt;
  for (int decimals = kMostDecimals; decimals >= 0; --decimals) {
    std::string text = FixedPointText(value, 0, decimals);
    if (!text.empty() && text.size() <= kKeptFieldLength) return text;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TypedViewpoint> TypeViewpoint(const Point3& p) {
  TypedViewpoint typed;
  Real* coordinates[3] = {&typed.point.x, &typed.point.y, &typed.point.z};
  const Real values[3] = {p.x, p.y, p.z};
  for (std::size_t i = 0; i < 3; ++i) {
    std::optional<std::string> text = CoordinateText(values[i]);
    if (!text) return std::nullopt;
    const std::optional<Real> value = ParseDecimalText(*text);
    if (!value) return std::nullopt;
    typed.texts[i] = std::move(*text);
    *coordinates[i] = *value;
  }
  return typed;
}

}  // namespace tremolas
