// The main window: four canvases, the view modes, the menu handlers.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "model/construction.hpp"

class QAction;

namespace tessarin {

class EntryChain;
class ViewCanvas;
class WindowDebug;
class WindowLocation;

class Window1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Window1(QWidget* parent = nullptr);
  ~Window1() override;

  // The item of the menu bar called `name` (letter case ignored).
  QAction* item(const QString& name) const;

  // The main window's width and height everywhere in the program: its
  // content area below the menu bar.
  QSize contentSize() const;
  void setContentSize(int width, int height);

  // Deferred repaint of every visible canvas.
  void refresh();

  // What start-up does last, until the intro window takes over.
  void presentAtStartup();

  ViewCanvas* canvas(int index) const { return canvases_[static_cast<std::size_t>(index - 1)]; }
  EntryChain& chain() { return *chain_; }
  WindowDebug* debugWindow() const { return debug_; }
  // The "Symmetry Operations" window, created on first use.
  WindowDebug& commandList();
  WindowLocation* locationWindow() const;

  // Menu handlers, named after their items.
  void FileUndo();
  void FileNew();
  void FilePrint();
  void FileSavePlot();
  void FileCheck();
  void FileAbout();
  void FileQuit();
  void SymmetryMirror();
  void SymmetryGlide();
  void SymmetryRotation();
  void SymmetryScrew();
  void SymmetryInversion();
  void SymmetryLatticecentering();
  void SymmetryMonoclinic();
  void SymmetryOrthorhombic();
  void Windowab();
  void Windowbc();
  void Windowca();
  void Window3();
  void Windowsym();
  void Windowequ();
  void Windowloc();
  void Windowpref();

  // The content area changed size.
  void Event_Resized();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddMenuHandlers();
  int menuBarHeight(int width) const;
  void setViewMode(const char* itemName, int visibleCanvas);
  void latticeSystem(bool monoclinic);
  void toggleSwitch(Integer& value, const char* itemName);

  QWidget* content_ = nullptr;
  std::array<ViewCanvas*, 4> canvases_{};
  std::unique_ptr<EntryChain> chain_;
  WindowDebug* debug_ = nullptr;
  QPointer<WindowLocation> location_;
};

}  // namespace tessarin
