#pragma once

#include "formula/real.h"

namespace tremolas {

struct SurfaceJet;

// The first fundamental form E du² + 2F du dv + G dv² and the second one,
// the latter against the normal p_u x p_v as it comes (not made a unit
// vector): l = p_uu·N, m = p_uv·N, n = p_vv·N. normalSquared is |N|², which
// is EG - F²; dividing l, m and n by |N| gives the usual second form.
struct FundamentalForms {
  Real e = 0;
  Real f = 0;
  Real g = 0;
  Real l = 0;
  Real m = 0;
  Real n = 0;
  Real normalSquared = 0;
};

// The forms of any surface from its jet.
FundamentalForms FormsOfJet(const SurfaceJet& jet);

}  // namespace tremolas
