// Shared fixture pieces for the renderer tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/module1.hpp"
#include "recording_surface.hpp"

namespace tessarin::test {

inline constexpr double kTol = 1e-3;

// The record as the program starts with its 800 x 600 main window: each view
// on a 400 x 300 canvas with margins 40 and 30.
inline Module1 screen_record() {
  Module1 m;
  startup(m, 800, 600);
  return m;
}

struct Seg {
  double x1, y1, x2, y2;
};

// Succeeds only when the primitive is a line whose four coordinates each lie within kTol of the
// segment's, in the same order, so a line recorded end to start fails; colour and pen are not
// compared. The failure message prints the recorded primitive beside the expected line.
inline ::testing::AssertionResult same_line(const Primitive& p, const Seg& s) {
  if (p.op == Op::Line && std::abs(p.a - s.x1) < kTol && std::abs(p.b - s.y1) < kTol &&
      std::abs(p.c - s.x2) < kTol && std::abs(p.d - s.y2) < kTol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << p << ", expected line(" << s.x1 << ", " << s.y1
                                       << ", " << s.x2 << ", " << s.y2 << ")";
}

// The text must match exactly and its anchor within kTol on both axes; font, size and colour are
// ignored.
inline ::testing::AssertionResult same_text(const Primitive& p, const std::string& text, double x,
                                            double y) {
  if (p.op == Op::Text && p.text == text && std::abs(p.a - x) < kTol && std::abs(p.b - y) < kTol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << p << ", expected text \"" << text << "\" at (" << x << ", " << y << ")";
}

// The op must match as well, so a filled oval never passes for an outline; w and h are compared
// against the recorded width and height, already scaled by any view.
inline ::testing::AssertionResult same_shape(const Primitive& p, Op op, double x, double y,
                                             double w, double h) {
  if (p.op == op && std::abs(p.a - x) < kTol && std::abs(p.b - y) < kTol &&
      std::abs(p.c - w) < kTol && std::abs(p.d - h) < kTol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << p << ", expected " << name(op) << "(" << x
                                       << ", " << y << ", " << w << ", " << h << ")";
}

}  // namespace tessarin::test
