/*
 * Computes both fundamental forms of a surface from dot products of its first and second
 * derivatives.
 */
#include "surface/fundamental_forms.h"

#include "surface/surface.h"

namespace tremolas {

FundamentalForms FormsOfJet(const SurfaceJet& jet) {
  // Where pu and pv are parallel this is zero, and so are l, m, n and normalSquared.
  const Point3 normal = Cross(jet.pu, jet.pv);
  FundamentalForms forms;
  forms.e = Dot(jet.pu, jet.pu);
  forms.f = Dot(jet.pu, jet.pv);
  forms.g = Dot(jet.pv, jet.pv);
  forms.l = Dot(jet.puu, normal);
  forms.m = Dot(jet.puv, normal);
  forms.n = Dot(jet.pvv, normal);
  forms.normalSquared = Dot(normal, normal);
  return forms;
}

}  // namespace tremolas
