#include "render/display.hpp"

#include <algorithm>

#include "render/complete.hpp"
#include "render/frame.hpp"
#include "render/placement.hpp"
#include "render/positions.hpp"
#include "render/saved_picture.hpp"

namespace tessarin {

void display(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
             CommandListSink* sink) {
  const bool listing = m.showcommands == 1 && sink != nullptr;
  if (listing) sink->showAndClear();

  const double p = symbol_pen(m, g);
  s.setPenSize(std::max(p / 2, 1.0));
  // The frame comes first so that symbols on a cell edge replace that stretch
  // of it.
  if (const View* v = view_of(view)) axes(s, m, g, *v);
  s.setPenSize(p);

  // The typed steps, never the record's element fields: a repaint in the
  // middle of a dialog chain must not change the element that chain is
  // building. Nor may it draw that element: its entry is still short of
  // answers, and nothing of it is confirmed. The
  // command list still shows every entry as stored.
  const Integer count = std::clamp<Integer>(m.nc, 0, kMaxEntries);
  for (Integer i = 1; i <= count; ++i) {
    if (listing) sink->addRow(m.comm[i]);
    const Step& e = m.steps[static_cast<std::size_t>(i)];
    if (e.complete) draw_entry(s, m, g, view, e);
  }

  page(s, m, g);
  if (m.eqpos == 1) plot_equiv(s, m, g, view);
}

CompleteDiagram complete_diagram(const Module1& m, const GroupReport& report, bool colourDerived) {
  CompleteDiagram d;
  d.elements = group_elements(m, report);
  d.orbit = group_orbit(report, m.pos[1][1], m.pos[2][1], m.pos[3][1]);
  d.colourDerived = colourDerived;
  return d;
}

ViewPicture view_picture(DrawingSurface& measure, const Module1& m, const ViewGeometry& g, int view,
                         const CompleteDiagram* complete, CommandListSink* sink,
                         const std::string* stamp) {
  PictureRecorder r(measure, static_cast<double>(g.canvaswidth),
                    static_cast<double>(g.canvasheight));
  // A group that could not be read exactly has no elements to draw: its
  // entries are drawn one by one instead.
  if (complete && complete->elements.exact)
    display_complete(r, m, g, view, complete->elements, complete->orbit, complete->colourDerived);
  else
    display(r, m, g, view, sink);
  if (stamp) draw_stamp(r, g, *stamp);
  return r.finish();
}

void draw_view(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
               const CompleteDiagram* complete, CommandListSink* sink, const std::string* stamp) {
  view_picture(s, m, g, view, complete, sink, stamp).paint(s);
}

void ViewCache::draw(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
                     const CompleteDiagram* complete, CommandListSink* sink) {
  const bool listing = m.showcommands == 1 && sink != nullptr;
  const Key key{m.revision,
                g,
                view,
                m.sym,
                m.eqpos,
                m.istep,
                m.linethickness,
                m.aa,
                complete != nullptr,
                complete && complete->colourDerived};
  if (listing || key_ != key) {
    picture_ = view_picture(s, m, g, view, complete, sink);
    key_ = key;
  }
  picture_.paint(s);
}

}  // namespace tessarin
