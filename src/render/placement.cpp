#include "render/placement.hpp"

#include "render/axis_symbols.hpp"
#include "render/inversion.hpp"
#include "render/planes.hpp"

namespace tessarin {

namespace {

// The crystal axis of a glide translation: the first or second of the two
// axes in the plane (in a, b, c order), or 0 for the diagonal glide.
Integer glide_direction(Integer normal, Integer glide) {
  if (glide == 3) return 0;
  const Integer first = normal == 1 ? 2 : 1;
  const Integer second = normal == 3 ? 2 : 3;
  return glide == 1 ? first : second;
}

}  // namespace

PlaneCall plane_call(Integer axis, Integer glide, int view) {
  const View* shown = view_of(view);
  if (axis < 1 || axis > 3 || glide < 0 || glide > kDiamondGlide || !shown) return {};
  const ViewAxes& v = shown->axes;
  // The d-glide moves a quarter along both axes in its plane, towards +: in
  // the drawing as the diagonal corner, across it as the dash-dot trace whose
  // arrows point along the line (its components in and out of the drawing
  // have the same sign).
  if (glide == kDiamondGlide)
    return axis == v.along ? PlaneCall{PlaneRoutine::Par, kCornerDiagonal}
                           : PlaneCall{axis == v.down ? PlaneRoutine::Horiz : PlaneRoutine::Vert,
                                       kDiamondAhead};
  const Integer t = glide == 0 ? -1 : glide_direction(axis, glide);
  if (axis == v.along) {
    // Corner symbol: the arrow follows the translation on the screen.
    const int code = glide == 0 ? 0 : t == v.down ? 1 : t == v.across ? 2 : 3;
    return {PlaneRoutine::Par, code};
  }
  // A trace: dotted when the translation runs along the view, dashed when it
  // lies in the drawing plane.
  const int code = glide == 0 ? kSolid : glide == 3 ? kDashDot : t == v.along ? kDotted : kDashed;
  return {axis == v.down ? PlaneRoutine::Horiz : PlaneRoutine::Vert, code};
}

PointCall point_call(Integer axis, float x, float y, float z, int view, float aa) {
  const View* shown = view_of(view);
  if (axis < 0 || axis > 3 || !shown) return {};
  const ViewAxes& v = shown->axes;
  const float point[4] = {0, x, y, z};
  const float u = point[v.across], w = point[v.down], h = point[v.along];
  if (axis == 0) return {PointRoutine::Inversion, {shown->leans ? aa : 0.0f, u, w, h}};
  if (axis == v.down) return {PointRoutine::VertAxis, {u, h, 0, 0}};
  if (axis == v.across) return {PointRoutine::HorizAxis, {w, h, 0, 0}};
  return {PointRoutine::ParAxis, {u, w, 0, 0}};
}

void draw_entry(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
                const ParsedEntry& e) {
  if (e.kind == ParsedEntry::Kind::Plane) {
    const PlaneCall call = plane_call(e.axis, e.glide, view);
    switch (call.routine) {
      case PlaneRoutine::Horiz: horiz(s, m, g, e.intersect, call.code); break;
      case PlaneRoutine::Vert: vert(s, m, g, e.intersect, call.code); break;
      case PlaneRoutine::Par: par(s, m, g, e.intersect, call.code); break;
      case PlaneRoutine::None: break;
    }
  } else if (e.kind == ParsedEntry::Kind::Point) {
    const PointCall call = point_call(e.axis, e.x, e.y, e.z, view, m.aa);
    const float* a = call.args;
    switch (call.routine) {
      case PointRoutine::Inversion: inversion(s, m, g, a[0], a[1], a[2], a[3]); break;
      case PointRoutine::VertAxis: vertaxis(s, m, g, e.screw, a[0], a[1]); break;
      case PointRoutine::HorizAxis: horizaxis(s, m, g, e.screw, a[0], a[1]); break;
      case PointRoutine::ParAxis: paraxis(s, m, g, e.screw, a[0], a[1]); break;
      case PointRoutine::None: break;
    }
  }
}

}  // namespace tessarin
