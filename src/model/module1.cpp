#include "model/module1.hpp"

#include <atomic>

#include "model/equiv.hpp"

namespace tessarin {

Module1::Module1() {
  // A default record is a freshly cleared one with the start-up general
  // position, so tests and tools can start from it directly.
  pos[1][1] = 0.1f;
  pos[2][1] = 0.1f;
  pos[3][1] = 0.1f;
  pos[4][1] = 1.0f;
  clear(*this);
}

void touch(Module1& m) {
  static std::atomic<std::uint64_t> last{0};
  m.revision = ++last;
}

void clear(Module1& m) {
  m.np = 1;
  m.nsym = 1;
  m.nc = 0;
  m.regenerated = 0;
  touch(m);
  m.mirror = 0;
  m.glide = 0;
  m.axis = 0;
  m.cent = 0;
  m.screw = 0;
  m.prev = "P";
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (Integer k = 1; k <= kMaxOperations; ++k) m.fs[i][j][k] = 0.0f;
  for (int j = 1; j <= 4; ++j)
    for (Integer k = 1; k <= kMaxOperations; ++k) m.ts[j][k] = 0.0f;
  m.fs[1][1][1] = 1.0f;
  m.fs[2][2][1] = 1.0f;
  m.fs[3][3][1] = 1.0f;
  m.ts[4][1] = 1.0f;
  // The positions regenerated from the general position alone, exactly as
  // moving it does, so that a construction begun after New is saved and
  // reopened with the same positions. Never refused: one position, one
  // operation.
  (void)make_equiv(m);
}

void set_canvas_geometry(Module1& m, Integer width, Integer height) {
  m.canvaswidth = width;
  m.canvasheight = height;
  m.xbord = static_cast<Integer>(0.1 * static_cast<double>(width));
  m.ybord = static_cast<Integer>(0.1 * static_cast<double>(height));
}

void startup(Module1& m, Integer windowWidth, Integer windowHeight) {
  m.CR = "\r";
  m.appname = "tessarin.app";
  m.aa = 0.0f;
  m.sym = 1;
  m.eqpos = 0;
  m.pos[1][1] = 0.1f;
  m.pos[2][1] = 0.1f;
  m.pos[3][1] = 0.1f;
  m.pos[4][1] = 1.0f;
  m.pf = 1;
  m.ipf = 4;
  m.istamp = true;
  m.istep = true;
  m.linethickness = 2;
  m.ifont = 2;
  m.showcommands = 0;
  set_canvas_geometry(m, static_cast<Integer>(static_cast<double>(windowWidth) / 2.0),
                      static_cast<Integer>(static_cast<double>(windowHeight) / 2.0));
  clear(m);
}

}  // namespace tessarin
