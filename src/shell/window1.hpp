// The main window: four canvases, the view modes, the menu handlers.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <array>
#include <memory>

#include "group/identify.hpp"
#include "model/construction.hpp"
#include "render/display.hpp"
#include "shell/services.hpp"

class QAction;
class QLabel;
class QMenu;

namespace tessarin {

class AboutWindows;
struct KeptSettings;
class EntryChain;
class PositionNotice;
class ViewCanvas;
class WindowDebug;
class WindowGroup;
class WindowLocation;
class WindowPreferences;

// Which canvases show: one projection enlarged, or all three with the key.
enum class ViewMode { All = 0, ab = 1, bc = 2, ca = 3 };

// Where the four canvases go in a content area of `content` whose top `top`
// pixels are taken (the key is the fourth), and the canvas size the views
// are drawn at.
struct CanvasLayout {
  QSize canvas;
  std::array<QRect, 4> rects;
};
CanvasLayout canvas_layout(ViewMode mode, QSize content, int top = 0);

class Window1 : public QMainWindow {
  Q_OBJECT
 public:
  // Draws and edits `record`; reaches the system through `services`. Both
  // outlive the window.
  Window1(Module1& record, const Services& services, QWidget* parent = nullptr);
  ~Window1() override;

  Module1& record() { return record_; }
  const Module1& record() const { return record_; }

  // The item of the menu bar called `name` (letter case ignored).
  QAction* item(const QString& name) const;

  // The main window's width and height everywhere in the program: its
  // content area below the menu bar.
  QSize contentSize() const;
  void setContentSize(int width, int height);
  // The part of the content area the canvases share: all of it, less the
  // notice while one shows.
  QSize viewArea() const;

  // Deferred repaint of every visible canvas.
  void refresh();

  // The opening handler: start-up values, geometry from the content size,
  // check marks, a repaint, and finally the intro.
  void Event_Opening();

  // Shows the window and brings it to the front. On its first showing the
  // window manager's layout may change the content area; it keeps the size
  // it was given while hidden.
  void showAndRaise();

  ViewMode viewMode() const { return viewMode_; }
  ViewCanvas* canvas(int index) const { return canvases_[static_cast<std::size_t>(index - 1)]; }
  EntryChain& chain() { return *chain_; }
  AboutWindows& aboutWindows() { return *about_; }
  WindowDebug* debugWindow() const { return debug_; }
  // The "Symmetry Operations" window, created on first use.
  WindowDebug& commandList();
  WindowLocation* locationWindow() const;
  WindowPreferences* preferencesWindow() const;
  WindowGroup* groupWindow() const;
  // The group the construction generates, named once per change of it.
  const GroupReport& group() const { return group_; }
  // What the views draw from in the complete-diagram mode, or nullptr when
  // they draw the entries one by one.
  const CompleteDiagram* complete() const { return completeMode_ ? &complete_ : nullptr; }
  // The notice of a step that generated a translation no centring declared,
  // or nullptr while there is none.
  QWidget* groupWarning() const;
  // The notice that the general position's circles cannot be read, beneath
  // that one; hidden while they can.
  PositionNotice* positionNotice() const { return positionNotice_; }

  // Menu handlers, named after their items.
  void FileUndo();
  void FileRedo();
  void FileNew();
  void FilePrint();
  void FileSavePlot();
  void FileExportFigure();
  void FileSaveConstruction();
  void FileOpenConstruction();
  // Fills the Open Recent list, without the files that are gone.
  void FileOpenRecent();
  // Opens the construction file at `path` (after New's question when there
  // is a construction to lose); false when it was refused or cancelled.
  bool openConstruction(const QString& path);
  void FileCheck();
  void FileAbout();
  void FileQuit();
  void EditCopy();
  void SymmetryMirror();
  void SymmetryGlide();
  void SymmetryRotation();
  void SymmetryScrew();
  void SymmetryInversion();
  void SymmetryLatticecentering();
  void SymmetryMonoclinic();
  void SymmetryOrthorhombic();
  void SymmetryName();
  void Windowab();
  void Windowbc();
  void Windowca();
  void Window3();
  void Windowsym();
  void Windowequ();
  void Windowloc();
  void Windowgroup();
  void Windowname();
  void Windowcomplete();
  void Windowcolour();
  void Windowpref();

  // The content area changed size.
  void Event_Resized();

  // The construction has steps that are not in a file as they stand: it
  // differs from what was last saved or opened (the display switches
  // apart), and is not empty. Quitting, New and Open ask about it first.
  bool hasUnsavedWork() const;
  // The construction file last saved or opened, or empty.
  QString currentFile() const { return currentFile_; }
  // Open Recent's list, the latest first.
  QStringList recentFiles() const { return recent_; }
  QMenu* recentMenu() const { return recentMenu_; }
  const RedoList& redoList() const { return redo_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Asks "Save the construction?" when there is unsaved work: true when
  // the program may go on (saved, or not wanted), false for Cancel.
  bool mayQuit();
  // Asks before `erase` replaces the construction: `question` with Erase
  // and Cancel, and Save… first when there is unsaved work; true when it
  // may go on.
  bool mayErase(const QString& question);
  // Save Construction's dialog and file; true when it was saved.
  bool saveConstruction();
  // The construction is now the one in `path` (saved or opened).
  void nowInFile(const QString& path);
  // Writes the settings and ends the program.
  void quit();
  // The settings kept between runs: read (defaults without a store, or
  // from a damaged one), put in force after start-up, and written when the
  // program ends.
  KeptSettings readSettings();
  void applySettings(const KeptSettings& kept);
  void writeSettings();
  void rememberFile(const QString& path);
  void AddMenuHandlers();
  // Every check mark from the state it shows (the view mode, the lattice
  // system, the two display switches) and Undo enabled when there is
  // something to undo.
  void updateMenuStates();
  int menuBarHeight(int width) const;
  void setViewMode(ViewMode mode);
  // The canvases placed and sized for the view mode and the content area.
  void layoutCanvases();
  void latticeSystem(bool monoclinic);
  void toggleSwitch(Integer& value);
  // Names the group again when the construction changed, and shows it in the
  // title, the "Space group" window and, for a new undeclared translation,
  // the warning.
  void updateGroup();
  // Its parts: the group named again (true when the construction changed
  // since), the title (with the file and its modified mark), the complete
  // diagram, the notice.
  bool nameGroup();
  void updateTitle();
  void updateComplete();
  void showNotice();
  void placeWarning();

  Module1& record_;
  Services services_;
  ViewMode viewMode_ = ViewMode::All;
  QWidget* content_ = nullptr;
  std::array<ViewCanvas*, 4> canvases_{};
  std::unique_ptr<EntryChain> chain_;
  std::unique_ptr<AboutWindows> about_;
  WindowDebug* debug_ = nullptr;
  QPointer<WindowLocation> location_;
  QPointer<WindowPreferences> preferences_;
  QPointer<WindowGroup> groupWindow_;
  // The construction's revisions the group and the complete diagram were
  // worked out from (0: not yet), and the colour switch of the latter.
  std::uint64_t groupRevision_ = 0;
  std::uint64_t completeRevision_ = 0;
  bool completeColour_ = true;
  GroupReport group_;
  bool showGroupName_ = true;
  bool completeMode_ = false;
  bool colourDerived_ = true;
  CompleteDiagram complete_;
  QWidget* warning_ = nullptr;
  QLabel* warningText_ = nullptr;
  PositionNotice* positionNotice_ = nullptr;
  RedoList redo_;
  // The file the construction was last saved to or opened from, and the
  // construction as it was then.
  QString currentFile_;
  std::string savedText_;
  QStringList recent_;
  QMenu* recentMenu_ = nullptr;
};

}  // namespace tessarin
