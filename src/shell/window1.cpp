#include "shell/window1.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <algorithm>

#include "about/about.hpp"
#include "entry/entry_chain.hpp"
#include "entry/window_location.hpp"
#include "output/printer.hpp"
#include "output/saveplot.hpp"
#include "platform/prompts.hpp"
#include "shell/application.hpp"
#include "shell/canvas.hpp"
#include "shell/menu.hpp"
#include "shell/window_debug.hpp"
#include "shell/window_preferences.hpp"

namespace tessarin {

namespace {

constexpr int kStartWidth = 800;
constexpr int kStartHeight = 600;

// The area below the menu bar; its size is the window size the program uses.
class ContentArea final : public QWidget {
 public:
  ContentArea(Window1& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    owner_.Event_Resized();
  }

 private:
  Window1& owner_;
};

}  // namespace

Window1::Window1(QWidget* parent) : QMainWindow(parent) {
  setMainWindow(this);
  setObjectName(QStringLiteral("Window1"));
  setWindowTitle(QStringLiteral("Tessarin"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

  buildMenuBar(*menuBar());

  content_ = new ContentArea(*this, this);
  content_->setObjectName(QStringLiteral("Content"));
  content_->setMinimumSize(64, 64);
  content_->setMaximumSize(32000, 32000);
  content_->setAutoFillBackground(true);
  QPalette p = content_->palette();
  p.setColor(QPalette::Window, Qt::white);
  content_->setPalette(p);
  setCentralWidget(content_);

  // The all-three layout of an 800 x 600 window: top-left, top-right,
  // bottom-right and bottom-left quadrants.
  const QRect rects[] = {
      {0, 0, 400, 300}, {400, 0, 400, 300}, {400, 300, 400, 300}, {0, 300, 400, 300}};
  for (int i = 0; i < 4; ++i) {
    canvases_[static_cast<std::size_t>(i)] = new ViewCanvas(i + 1, content_);
    canvases_[static_cast<std::size_t>(i)]->setGeometry(rects[i]);
  }

  chain_ = std::make_unique<EntryChain>(*this);
  AddMenuHandlers();
  setContentSize(kStartWidth, kStartHeight);
}

Window1::~Window1() {
  chain_->abandon();  // an open element dialog goes with the window
  delete debug_;
  if (location_) delete location_.data();
  if (mainWindow() == this) setMainWindow(nullptr);
}

void Window1::AddMenuHandlers() {
  using Handler = void (Window1::*)();
  static const std::pair<const char*, Handler> handlers[] = {
      {"FileUndo", &Window1::FileUndo},
      {"FileNew", &Window1::FileNew},
      {"FilePrint", &Window1::FilePrint},
      {"FileSavePlot", &Window1::FileSavePlot},
      {"FileCheck", &Window1::FileCheck},
      {"FileAbout", &Window1::FileAbout},
      {"FileQuit", &Window1::FileQuit},
      {"SymmetryMirror", &Window1::SymmetryMirror},
      {"SymmetryGlide", &Window1::SymmetryGlide},
      {"SymmetryRotation", &Window1::SymmetryRotation},
      {"SymmetryScrew", &Window1::SymmetryScrew},
      {"SymmetryInversion", &Window1::SymmetryInversion},
      {"SymmetryLatticecentering", &Window1::SymmetryLatticecentering},
      {"SymmetryMonoclinic", &Window1::SymmetryMonoclinic},
      {"SymmetryOrthorhombic", &Window1::SymmetryOrthorhombic},
      {"Windowab", &Window1::Windowab},
      {"Windowbc", &Window1::Windowbc},
      {"Windowca", &Window1::Windowca},
      {"Window3", &Window1::Window3},
      {"Windowsym", &Window1::Windowsym},
      {"Windowequ", &Window1::Windowequ},
      {"Windowloc", &Window1::Windowloc},
      {"Windowpref", &Window1::Windowpref},
  };
  for (const auto& [name, handler] : handlers) {
    QAction* action = item(QString::fromLatin1(name));
    Q_ASSERT(action);
    connect(action, &QAction::triggered, this, [this, action, handler = handler] {
      // Qt flips a checkable item's mark before it reports the trigger; the
      // handlers set the marks themselves, so start from the mark as it was.
      if (action->isCheckable()) action->setChecked(!action->isChecked());
      (this->*handler)();
    });
  }
}

QAction* Window1::item(const QString& name) const { return findItem(*menuBar(), name); }

QSize Window1::contentSize() const { return content_->size(); }

int Window1::menuBarHeight(int width) const {
  const QMenuBar* bar = menuBar();
  if (bar->isNativeMenuBar()) return 0;
  const int h = bar->heightForWidth(std::max(width, bar->minimumWidth()));
  return h >= 0 ? h : bar->sizeHint().height();
}

void Window1::setContentSize(int width, int height) {
  resize(width, height + menuBarHeight(width));
  // While the window is hidden its layout is not yet active: place the menu
  // bar and the content as the layout will, so the content size is right
  // from the start.
  const int mbh = menuBarHeight(width);
  menuBar()->setGeometry(0, 0, width, mbh);
  layout()->setGeometry(QRect(0, mbh, width, height));
}

void Window1::refresh() {
  content_->update();
  for (ViewCanvas* c : canvases_)
    if (c->isVisible()) c->update();
}

void Window1::presentAtStartup() {
  // The intro's OK shows this window; on that first show the layout settles
  // and the content is made exactly the size it has now (showMainWindow).
  about();
}

// --- View modes -----------------------------------------------------------

void Window1::setViewMode(const char* itemName, int visibleCanvas) {
  for (const char* name : {"Windowab", "Windowbc", "Windowca", "window3"})
    item(QString::fromLatin1(name))->setChecked(qstrcmp(name, itemName) == 0);
  for (int i = 1; i <= 4; ++i) canvas(i)->setVisible(visibleCanvas == 0 || visibleCanvas == i);
  Module1& m = state();
  const QSize content = contentSize();
  const int W = content.width(), H = content.height();
  if (visibleCanvas == 0) {
    m.canvaswidth = W / 2;
    m.canvasheight = H / 2;
    const int cw = static_cast<int>(m.canvaswidth), ch = static_cast<int>(m.canvasheight);
    for (int i = 1; i <= 4; ++i) canvas(i)->resize(cw, ch);
    canvas(2)->move(cw, 0);
    canvas(3)->move(cw, ch);
    canvas(4)->move(0, ch);
  } else {
    m.canvaswidth = W;
    m.canvasheight = H;
    canvas(visibleCanvas)->setGeometry(0, 0, W, H);
  }
  set_canvas_geometry(m, m.canvaswidth, m.canvasheight);
}

void Window1::Windowab() { setViewMode("Windowab", 1); }
void Window1::Windowbc() { setViewMode("Windowbc", 2); }
void Window1::Windowca() { setViewMode("Windowca", 3); }
void Window1::Window3() { setViewMode("window3", 0); }

void Window1::Event_Resized() {
  Module1& m = state();
  const QSize content = contentSize();
  const int W = content.width(), H = content.height();
  int cw = W, ch = H;
  if (item(QStringLiteral("window3"))->isChecked()) {
    cw = W / 2;
    ch = H / 2;
    canvas(2)->move(cw, canvas(2)->y());
    canvas(3)->move(cw, ch);
    canvas(4)->move(canvas(4)->x(), ch);
  }
  if (item(QStringLiteral("Windowbc"))->isChecked()) canvas(2)->move(0, canvas(2)->y());
  if (item(QStringLiteral("Windowca"))->isChecked()) canvas(3)->move(0, 0);
  set_canvas_geometry(m, cw, ch);
  for (int i = 1; i <= 4; ++i) canvas(i)->resize(cw, ch);
  refresh();
}

// --- Display switches -----------------------------------------------------

void Window1::toggleSwitch(Integer& value, const char* itemName) {
  value = 1 - value;
  // The mark is inverted, not derived: start-up sets both in agreement.
  QAction* a = item(QString::fromLatin1(itemName));
  a->setChecked(!a->isChecked());
  refresh();
}

void Window1::Windowsym() { toggleSwitch(state().sym, "Windowsym"); }
void Window1::Windowequ() { toggleSwitch(state().eqpos, "Windowequ"); }

void Window1::Windowloc() {
  if (!location_) {
    location_ = new WindowLocation(*this);
    location_->setAttribute(Qt::WA_DeleteOnClose);
  }
  location_->show();
  location_->raise();
  location_->activateWindow();
}

WindowLocation* Window1::locationWindow() const { return location_.data(); }

WindowDebug& Window1::commandList() {
  if (!debug_) debug_ = new WindowDebug();
  return *debug_;
}

// --- File menu ------------------------------------------------------------

void Window1::FileUndo() {
  chain_->abandon();
  Module1& m = state();
  if (!can_undo(m)) return;
  prompts().beep();
  if (const Outcome o = undo(m); !o) prompts().inform(this, QString::fromStdString(o.message));
  refresh();
}

void Window1::FileNew() {
  chain_->abandon();
  if (prompts().choice(this, QStringLiteral("Start a new diagram?"), QString(),
                       QStringLiteral("Erase"), QString(), QStringLiteral("Cancel")) == 1) {
    new_diagram(state());
    refresh();
  }
}

void Window1::FilePrint() { printer(); }
void Window1::FileSavePlot() { saveplot(); }
void Window1::FileCheck() { showUpdateWindow(); }
void Window1::FileAbout() { about(); }

void Window1::FileQuit() { QApplication::exit(0); }

void Window1::Windowpref() { WindowPreferences::open(*this); }

void Window1::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::exit(0);
}

// --- Symmetry menu --------------------------------------------------------

void Window1::SymmetryMirror() { chain_->start(Element::Mirror); }
void Window1::SymmetryGlide() { chain_->start(Element::Glide); }
void Window1::SymmetryRotation() { chain_->start(Element::Rotation); }
void Window1::SymmetryScrew() { chain_->start(Element::Screw); }
void Window1::SymmetryInversion() { chain_->start(Element::Inversion); }
void Window1::SymmetryLatticecentering() { chain_->start(Element::Centering); }

void Window1::latticeSystem(bool monoclinic) {
  chain_->abandon();
  Module1& m = state();
  bool switchNow = false;
  switch (lattice_switch(m, monoclinic)) {
    case LatticeSwitch::Now: switchNow = true; break;
    case LatticeSwitch::AlreadyThere: break;
    case LatticeSwitch::Ask:
      switchNow = prompts().choice(
                      this, QStringLiteral("Changing lattice types requires starting over."),
                      QString(), QStringLiteral("Erase"), QString(), QStringLiteral("Cancel")) == 1;
      break;
  }
  if (switchNow) {
    set_lattice_system(m, monoclinic);
    item(QStringLiteral("SymmetryMonoclinic"))->setChecked(monoclinic);
    item(QStringLiteral("SymmetryOrthorhombic"))->setChecked(!monoclinic);
  }
  refresh();
}

void Window1::SymmetryMonoclinic() { latticeSystem(true); }
void Window1::SymmetryOrthorhombic() { latticeSystem(false); }

}  // namespace tessarin
