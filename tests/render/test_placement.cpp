// Which routine shows each element in each view, and how entries are read.
#include <gtest/gtest.h>

#include "model/module1.hpp"
#include "render/placement.hpp"
#include "render/planes.hpp"

namespace tessarin {

// Found by argument-dependent lookup when a comparison fails.
std::ostream& operator<<(std::ostream& os, const PlaneCall& c) {
  static const char* const names[] = {"none", "horiz", "vert", "par"};
  return os << names[static_cast<int>(c.routine)] << " " << c.code;
}

std::ostream& operator<<(std::ostream& os, const PointCall& c) {
  static const char* const names[] = {"none", "inversion", "vertaxis", "horizaxis", "paraxis"};
  return os << names[static_cast<int>(c.routine)] << "(" << c.args[0] << ", " << c.args[1] << ", "
            << c.args[2] << ", " << c.args[3] << ")";
}

namespace {

using PR = PlaneRoutine;
using QR = PointRoutine;

// Plane normal and glide code against the three views; the point table with
// the distinct coordinates x = 1, y = 2, z = 0 (quarters) so that every
// argument's source shows, and aa = 0.05 so that the skew shows.
TEST(Placement, PlaneAndPointTables) {
  struct PlaneRow {
    Integer axis, glide;
    PlaneCall views[3];
  };
  const PlaneRow planes[] = {
      {1, 0, {{PR::Horiz, 0}, {PR::Par, 0}, {PR::Vert, 0}}},
      {1, 1, {{PR::Horiz, 2}, {PR::Par, 1}, {PR::Vert, 1}}},
      {1, 2, {{PR::Horiz, 1}, {PR::Par, 2}, {PR::Vert, 2}}},
      {1, 3, {{PR::Horiz, 3}, {PR::Par, 3}, {PR::Vert, 3}}},
      {2, 0, {{PR::Vert, 0}, {PR::Horiz, 0}, {PR::Par, 0}}},
      {2, 1, {{PR::Vert, 2}, {PR::Horiz, 1}, {PR::Par, 2}}},
      {2, 2, {{PR::Vert, 1}, {PR::Horiz, 2}, {PR::Par, 1}}},
      {2, 3, {{PR::Vert, 3}, {PR::Horiz, 3}, {PR::Par, 3}}},
      {3, 0, {{PR::Par, 0}, {PR::Vert, 0}, {PR::Horiz, 0}}},
      {3, 1, {{PR::Par, 1}, {PR::Vert, 1}, {PR::Horiz, 2}}},
      {3, 2, {{PR::Par, 2}, {PR::Vert, 2}, {PR::Horiz, 1}}},
      {3, 3, {{PR::Par, 3}, {PR::Vert, 3}, {PR::Horiz, 3}}},
      // Out of range: nothing in any view.
      {0, 0, {{}, {}, {}}},
      {4, 0, {{}, {}, {}}},
      // The d-glide: the dash-dot trace with its arrows across the drawing,
      // the diagonal corner in it.
      {1, 4, {{PR::Horiz, kDiamondAhead}, {PR::Par, kCornerDiagonal}, {PR::Vert, kDiamondAhead}}},
      {2, 4, {{PR::Vert, kDiamondAhead}, {PR::Horiz, kDiamondAhead}, {PR::Par, kCornerDiagonal}}},
      {3, 4, {{PR::Par, kCornerDiagonal}, {PR::Vert, kDiamondAhead}, {PR::Horiz, kDiamondAhead}}},
      {2, 5, {{}, {}, {}}},
      {1, -1, {{}, {}, {}}},
  };
  for (const PlaneRow& row : planes)
    for (int view = 1; view <= 3; ++view)
      EXPECT_EQ(plane_call(row.axis, row.glide, view), row.views[view - 1])
          << "plane axis " << row.axis << " glide " << row.glide << " view " << view;

  const float aa = kMonoclinicOffset;
  const float x = 1, y = 2, z = 0;
  struct PointRow {
    Integer axis;
    PointCall views[3];
  };
  const PointRow points[] = {
      {0,
       {{QR::Inversion, {0, y, x, z}},
        {QR::Inversion, {0, z, y, x}},
        {QR::Inversion, {aa, x, z, y}}}},
      {1,
       {{QR::VertAxis, {y, z, 0, 0}}, {QR::ParAxis, {z, y, 0, 0}}, {QR::HorizAxis, {z, y, 0, 0}}}},
      {2,
       {{QR::HorizAxis, {x, z, 0, 0}}, {QR::VertAxis, {z, x, 0, 0}}, {QR::ParAxis, {x, z, 0, 0}}}},
      {3,
       {{QR::ParAxis, {y, x, 0, 0}}, {QR::HorizAxis, {y, x, 0, 0}}, {QR::VertAxis, {x, y, 0, 0}}}},
      {4, {{}, {}, {}}},
      {-1, {{}, {}, {}}},
  };
  for (const PointRow& row : points)
    for (int view = 1; view <= 3; ++view)
      EXPECT_EQ(point_call(row.axis, x, y, z, view, aa), row.views[view - 1])
          << "point axis " << row.axis << " view " << view;

  EXPECT_EQ(plane_call(1, 0, 4), PlaneCall{});
  EXPECT_EQ(point_call(0, x, y, z, 0, aa), PointCall{});
}

}  // namespace
}  // namespace tessarin
