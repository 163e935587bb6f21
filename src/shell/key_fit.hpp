// Where the symbol key picture goes in the key canvas.
#pragma once

#include "render/key.hpp"

namespace tessarin {

// The key's own proportions, in whole pixels as its picture has them.
inline constexpr int kKeyPictureWidth = static_cast<int>(kKeyWidth);
inline constexpr int kKeyPictureHeight = static_cast<int>(kKeyHeight);

struct KeyRect {
  double x;
  double y;
  int width;
  int height;
};

// The largest rectangle of the key's proportions that fits half the main
// window's width and height, centred in the bottom-left quadrant (in the
// canvas's own coordinates). W and H are the main window's content size;
// `keyHeight` is the key's own height (taller with the complete diagram's
// line about its second ink).
constexpr KeyRect fit_key(int W, int H, int keyHeight = kKeyPictureHeight) {
  int keyW = W / 2;
  int keyH = static_cast<int>(static_cast<double>(keyW * keyHeight) / kKeyPictureWidth);
  if (keyH > static_cast<double>(H) / 2.0) {
    keyH = static_cast<int>(static_cast<double>(H) / 2.0);
    keyW = static_cast<int>(static_cast<double>(keyH * kKeyPictureWidth) / keyHeight);
  }
  return {W / 4.0 - keyW / 2.0, H / 4.0 - keyH / 2.0, keyW, keyH};
}

}  // namespace tessarin
