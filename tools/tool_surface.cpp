/*
 * Turns a bare parameter rectangle and a view into the picture the curve tools read, deriving
 * every measure from the rectangle's four bounds.
 */
#include "tools/tool_surface.h"

namespace tremolas {

SurfacePicture ToolPictureOf(const ParameterDomain& domain, const ViewSetup& view) {
  SurfacePicture picture;
  DomainSample& rectangle = picture.sample;
  rectangle.sideX = domain.uMax - domain.uMin;
  rectangle.sideY = domain.vMax - domain.vMin;
  // Needs the sides set above: u from 1 to 5 gives side 4, centre 3.
  rectangle.centreX = domain.uMin + rectangle.sideX / 2;
  rectangle.centreY = domain.vMin + rectangle.sideY / 2;
  rectangle.xmin = domain.uMin;
  rectangle.ymin = domain.vMin;
  rectangle.sumSides = rectangle.sideX + rectangle.sideY;
  picture.view = view;
  // Steps scale with their own side, so a side of 2 gives 2e-6; they are positive only if each
  // maximum exceeds its minimum.
  picture.tracing.fdStepX = kToolStepShare * rectangle.sideX;
  picture.tracing.fdStepY = kToolStepShare * rectangle.sideY;
  picture.tracing.toleranceShare = kToolToleranceShare;
  return picture;
}

}  // namespace tremolas
