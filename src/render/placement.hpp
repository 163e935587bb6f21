// How one command entry is shown in one view: which symbol routine draws it,
// with which line pattern and which of its coordinates.
#pragma once

#include "model/entry.hpp"
#include "model/module1.hpp"
#include "render/drawing_surface.hpp"
#include "render/view_geometry.hpp"
#include "render/views.hpp"

namespace tessarin {

enum class PlaneRoutine { None, Horiz, Vert, Par };
struct PlaneCall {
  PlaneRoutine routine = PlaneRoutine::None;
  int code = 0;
  bool operator==(const PlaneCall&) const = default;
};

// The symbol of a plane with normal `axis` and glide code `glide` in `view`.
PlaneCall plane_call(Integer axis, Integer glide, int view);

enum class PointRoutine { None, Inversion, VertAxis, HorizAxis, ParAxis };
struct PointCall {
  PointRoutine routine = PointRoutine::None;
  // The routine's arguments in order: inversion(skew, u, v, h),
  // vertaxis(u, h), horizaxis(v, h), paraxis(u, v); unused ones are 0.
  float args[4] = {};
  bool operator==(const PointCall&) const = default;
};

// The symbol of an inversion centre (axis 0) or a two-fold axis along a, b
// or c (axis 1..3) through the point (x, y, z) in quarters, in `view`.
PointCall point_call(Integer axis, float x, float y, float z, int view, float aa);

// Draws one parsed entry into one view; the composer decides which entries
// are drawn at all.
void draw_entry(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
                const ParsedEntry& e);

}  // namespace tessarin
