#include "shell/window1.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <variant>

#include "about/about.hpp"
#include "entry/entry_chain.hpp"
#include "entry/window_location.hpp"
#include "group/quiz.hpp"
#include "model/construction_file.hpp"
#include "model/text.hpp"
#include "output/figure_export.hpp"
#include "output/printer.hpp"
#include "output/saveplot.hpp"
#include "platform/safe_read.hpp"
#include "platform/safe_write.hpp"
#include "shell/application.hpp"
#include "shell/canvas.hpp"
#include "shell/clipboard.hpp"
#include "shell/kept_settings.hpp"
#include "shell/menu.hpp"
#include "shell/position_notice.hpp"
#include "shell/window_debug.hpp"
#include "shell/window_group.hpp"
#include "shell/window_preferences.hpp"
#include "widgets/prompts.hpp"

namespace tessarin {

namespace {

// A file name as a message quotes it: on one line and in its own order,
// whatever characters it holds.
QString shown_path(const QString& path) {
  return QString::fromStdString(printable(QDir::toNativeSeparators(path).toStdString()));
}

constexpr int kStartWidth = 800;
constexpr int kStartHeight = 600;
// Below this the quadrants' labels overlap and the symbols cannot be told
// apart; the smallest size the preferences offer is twice as large.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;
// How long a status bar message stays.
constexpr int kStatusMessageMs = 20000;

// The user's work as its file keeps it: the system, the general position
// and the steps, which the questions about unsaved work protect. Neither the
// display switches nor where Undo last regenerated the positions count: a
// step added and undone leaves nothing to save.
std::string construction_text(const Module1& m) {
  Module1 c = m;
  c.sym = 1;
  c.eqpos = 0;
  c.regenerated = 0;
  return write_construction(c);
}

bool has_steps(const Module1& m) { return !complete_steps(m).empty(); }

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

Window1::Window1(Module1& record, const Services& services, QWidget* parent)
    : QMainWindow(parent), record_(record), services_(services) {
  setObjectName(QStringLiteral("Window1"));
  setWindowTitle(QStringLiteral("Tessarin"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

  buildMenuBar(*menuBar());
  recentMenu_ = new QMenu(this);
  recentMenu_->setObjectName(QStringLiteral("FileOpenRecentMenu"));
  item(QStringLiteral("FileOpenRecent"))->setMenu(recentMenu_);
  connect(recentMenu_, &QMenu::aboutToShow, this, &Window1::FileOpenRecent);
  statusBar()->setObjectName(QStringLiteral("StatusBar"));

  content_ = new ContentArea(*this, this);
  content_->setObjectName(QStringLiteral("Content"));
  content_->setMinimumSize(kMinimumWidth, kMinimumHeight);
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
    canvases_[static_cast<std::size_t>(i)] = new ViewCanvas(i + 1, *this, content_);
    canvases_[static_cast<std::size_t>(i)]->setGeometry(rects[i]);
  }

  // Over the canvases, so it never changes their size or what they draw.
  warning_ = new QFrame(content_);
  warning_->setObjectName(QStringLiteral("GroupWarning"));
  warning_->setAutoFillBackground(true);
  QPalette wp = warning_->palette();
  wp.setColor(QPalette::Window, QColor(0xff, 0xf1, 0xa8));
  wp.setColor(QPalette::WindowText, Qt::black);
  warning_->setPalette(wp);
  auto* warningLayout = new QHBoxLayout(warning_);
  warningLayout->setContentsMargins(8, 4, 4, 4);
  warningText_ = new QLabel(warning_);
  warningText_->setTextFormat(Qt::PlainText);
  warningText_->setWordWrap(true);
  auto* dismiss = new QToolButton(warning_);
  dismiss->setText(QStringLiteral("\u2715"));
  dismiss->setToolTip(QStringLiteral("Dismiss"));
  dismiss->setAutoRaise(true);
  connect(dismiss, &QToolButton::clicked, this, [this] {
    warning_->hide();
    layoutCanvases();
    refresh();
  });
  warningLayout->addWidget(warningText_, 1);
  warningLayout->addWidget(dismiss, 0, Qt::AlignTop);
  warning_->hide();

  // Moving the general position is a change like the dialog's: Undo and the
  // revision follow it as usual.
  positionNotice_ = new PositionNotice(content_, [this](const std::array<double, 3>& at) {
    if (const Outcome o = set_general_position(record_, at[0], at[1], at[2]); !o)
      services_.prompts.inform(this, QString::fromStdString(o.message));
    refresh();
  });
  connect(positionNotice_, &PositionNotice::dismissed, this, [this] {
    layoutCanvases();
    refresh();
  });

  chain_ = std::make_unique<EntryChain>(record_, services_.prompts, this, [this] { refresh(); });
  about_ =
      std::make_unique<AboutWindows>(record_, services_.update, this, [this] { showAndRaise(); });
  AddMenuHandlers();
  FileOpenRecent();
  setContentSize(kStartWidth, kStartHeight);
}

Window1::~Window1() {
  chain_->abandon();  // an open element dialog goes with the window
  delete debug_;
  delete location_.data();
  delete preferences_.data();
  delete groupWindow_.data();
}

void Window1::AddMenuHandlers() {
  for (const MenuItemRow& row : menuItemTable()) {
    if (!row.handler) continue;  // a separator
    connect(item(QString::fromLatin1(row.name)), &QAction::triggered, this,
            [this, handler = row.handler] {
              (this->*handler)();
              // Qt flips a checkable item's mark before it reports the
              // trigger; the marks show the state, whatever the handler did.
              updateMenuStates();
            });
  }
}

void Window1::updateMenuStates() {
  const std::pair<const char*, bool> marks[] = {
      {"Windowab", viewMode_ == ViewMode::ab},
      {"Windowbc", viewMode_ == ViewMode::bc},
      {"Windowca", viewMode_ == ViewMode::ca},
      {"window3", viewMode_ == ViewMode::All},
      {"SymmetryMonoclinic", is_monoclinic(record_)},
      {"SymmetryOrthorhombic", !is_monoclinic(record_)},
      {"Windowsym", record_.sym == 1},
      {"Windowequ", record_.eqpos == 1},
      {"Windowname", showGroupName_},
      {"Windowcomplete", completeMode_},
      {"Windowcolour", colourDerived_},
  };
  for (const auto& [name, checked] : marks) item(QString::fromLatin1(name))->setChecked(checked);
  item(QStringLiteral("FileUndo"))->setEnabled(can_undo(record_));
  item(QStringLiteral("FileRedo"))->setEnabled(can_redo(record_, redo_));
  item(QStringLiteral("Windowcolour"))->setEnabled(completeMode_);
}

void Window1::Event_Opening() {
  const KeptSettings kept = readSettings();
  if (kept.content) setContentSize(kept.content->width(), kept.content->height());
  // Only where a screen still shows the title bar: screens come and go.
  if (kept.position && QGuiApplication::screenAt(*kept.position + QPoint(40, 10)))
    move(*kept.position);
  const QSize content = contentSize();
  startup(record_, content.width(), content.height());
  applySettings(kept);
  savedText_ = construction_text(record_);
  refresh();
  // The intro's OK shows this window; on that first show the layout settles
  // and the content is made exactly the size it has now (showAndRaise).
  about_->about();
}

void Window1::showAndRaise() {
  const QSize content = contentSize();
  show();
  if (contentSize() != content) setContentSize(content.width(), content.height());
  raise();
  activateWindow();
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
  width = std::max(width, kMinimumWidth);
  height = std::max(height, kMinimumHeight);
  const int mbh = menuBarHeight(width);
  // The status bar's share, as the layout works it out.
  const QStatusBar* bar = statusBar();
  const int sbh = std::max(bar->heightForWidth(width), bar->minimumSizeHint().height());
  resize(width, height + mbh + sbh);
  // While the window is hidden its layout is not yet active: place the menu
  // bar and the content as the layout will, so the content size is right
  // from the start.
  menuBar()->setGeometry(0, 0, width, mbh);
  layout()->setGeometry(QRect(0, mbh, width, height + sbh));
  if (const int missing = height - content_->height(); missing != 0) {
    resize(width, height + mbh + sbh + missing);
    layout()->setGeometry(QRect(0, mbh, width, height + sbh + missing));
  }
}

void Window1::refresh() {
  // Every change of the construction ends with a refresh or a menu command.
  updateMenuStates();
  updateGroup();
  content_->update();
  for (ViewCanvas* c : canvases_)
    if (c->isVisible()) c->update();
}

// --- View modes -----------------------------------------------------------

void Window1::setViewMode(ViewMode mode) {
  viewMode_ = mode;
  const int visibleCanvas = static_cast<int>(mode);
  for (int i = 1; i <= 4; ++i) canvas(i)->setVisible(visibleCanvas == 0 || visibleCanvas == i);
  layoutCanvases();
}

CanvasLayout canvas_layout(ViewMode mode, QSize content, int top) {
  top = std::clamp(top, 0, content.height());
  const int W = content.width(), H = content.height() - top;
  CanvasLayout l;
  if (mode == ViewMode::All) {
    const int cw = W / 2, ch = H / 2;
    l.canvas = {cw, ch};
    l.rects = {QRect(0, top, cw, ch), QRect(cw, top, cw, ch), QRect(cw, top + ch, cw, ch),
               QRect(0, top + ch, cw, ch)};
  } else {
    // The projection shown fills the area; the hidden canvases follow its
    // size and are laid out again when they show.
    l.canvas = {W, H};
    l.rects.fill(QRect(0, top, W, H));
  }
  return l;
}

QSize Window1::viewArea() const {
  // The notice takes the top of the content area; the views share the rest,
  // so that it never covers a cell edge or a label.
  const QSize content = contentSize();
  const int notices =
      (warning_->isHidden() ? 0 : warning_->height()) + positionNotice_->takenHeight();
  const int top = std::clamp(notices, 0, content.height());
  return {content.width(), content.height() - top};
}

void Window1::layoutCanvases() {
  const QSize content = contentSize();
  positionNotice_->place(warning_->isHidden() ? 0 : warning_->height(), content.width());
  const CanvasLayout l =
      canvas_layout(viewMode_, content, content.height() - viewArea().height());
  for (int i = 1; i <= 4; ++i) canvas(i)->setGeometry(l.rects[static_cast<std::size_t>(i - 1)]);
  set_canvas_geometry(record_, l.canvas.width(), l.canvas.height());
}

void Window1::Windowab() { setViewMode(ViewMode::ab); }
void Window1::Windowbc() { setViewMode(ViewMode::bc); }
void Window1::Windowca() { setViewMode(ViewMode::ca); }
void Window1::Window3() { setViewMode(ViewMode::All); }

void Window1::Event_Resized() {
  placeWarning();
  layoutCanvases();
  refresh();
}

// --- Display switches -----------------------------------------------------

void Window1::toggleSwitch(Integer& value) {
  value = 1 - value;
  refresh();
}

void Window1::Windowsym() { toggleSwitch(record_.sym); }
void Window1::Windowequ() { toggleSwitch(record_.eqpos); }

void Window1::updateGroup() {
  const bool renamed = nameGroup();
  updateTitle();
  if (groupWindow_) groupWindow_->show_report(group_, record_, showGroupName_);
  if (completeMode_) updateComplete();
  if (renamed) showNotice();
  if (positionNotice_->follow(record_, group_)) layoutCanvases();
}

bool Window1::nameGroup() {
  // Named again only when the construction changed since.
  if (groupRevision_ == record_.revision) return false;
  groupRevision_ = record_.revision;
  group_ = identify_group(record_);
  return true;
}

void Window1::updateTitle() {
  // "cmcm.tessarin — C m c m (No. 63) — Tessarin", the file marked while
  // it differs from the construction, the group left out while hidden.
  const bool unsaved = hasUnsavedWork();
  QStringList parts;
  if (!currentFile_.isEmpty())
    parts << QFileInfo(currentFile_).fileName() + QStringLiteral("[*]");
  else if (unsaved)
    parts << QStringLiteral("Untitled[*]");
  if (showGroupName_ && group_.identified())
    parts << QStringLiteral("%1 (No. %2)")
                 .arg(QString::fromStdString(group_.today_symbol()))
                 .arg(group_.number);
  parts << QStringLiteral("Tessarin");
  setWindowTitle(parts.join(QStringLiteral(" \u2014 ")));
  setWindowModified(unsaved);
}

bool Window1::hasUnsavedWork() const {
  return has_steps(record_) && construction_text(record_) != savedText_;
}

void Window1::updateComplete() {
  // The complete diagram follows the construction (the group and the orbit
  // of the general position) and the colour switch; a resize or a
  // preference leaves it as it is.
  if (completeRevision_ == record_.revision && completeColour_ == colourDerived_) return;
  completeRevision_ = record_.revision;
  completeColour_ = colourDerived_;
  complete_ = complete_diagram(record_, group_, colourDerived_);
}

void Window1::showNotice() {
  if (group_.undeclared.empty()) {
    if (!warning_->isHidden()) {
      warning_->hide();
      layoutCanvases();
    }
    return;
  }
  // The step that made the newest translation, in the student's own words.
  const UndeclaredTranslation& t = group_.undeclared.back();
  QString text = QString::fromStdString(translation_warning(t));
  text[0] = text[0].toUpper();
  if (t.step >= 1 && t.step <= record_.nc)
    text = QStringLiteral("Step %1 (%2): %3")
               .arg(t.step)
               .arg(QString::fromStdString(record_.comm[t.step]))
               .arg(text);
  warningText_->setText(
      text + QStringLiteral(", which no lattice centring declares: the cell holds the pattern "
                            "more than once. Undo the step or check its position."));
  placeWarning();
  warning_->show();
  warning_->raise();
  layoutCanvases();
}

void Window1::placeWarning() {
  const int width = content_->width();
  warning_->setGeometry(0, 0, width,
                        warning_->heightForWidth(width) > 0 ? warning_->heightForWidth(width)
                                                            : warning_->sizeHint().height());
}

QWidget* Window1::groupWarning() const { return warning_->isVisible() ? warning_ : nullptr; }

WindowGroup* Window1::groupWindow() const { return groupWindow_.data(); }

void Window1::Windowgroup() {
  if (!groupWindow_) {
    groupWindow_ = new WindowGroup();
    groupWindow_->setAttribute(Qt::WA_DeleteOnClose);
    // The menu bar's shortcuts work while the window has the focus.
    for (const MenuItemRow& row : menuItemTable())
      if (row.handler) groupWindow_->addAction(item(QString::fromLatin1(row.name)));
    groupWindow_->show_report(group_, record_, showGroupName_);
  }
  groupWindow_->show();
  groupWindow_->raise();
  groupWindow_->activateWindow();
}

void Window1::Windowcomplete() {
  completeMode_ = !completeMode_;
  refresh();
}

void Window1::Windowcolour() {
  colourDerived_ = !colourDerived_;
  refresh();
}

void Window1::Windowname() {
  showGroupName_ = !showGroupName_;
  refresh();
}

void Window1::SymmetryName() {
  chain_->abandon();
  const std::optional<QString> typed = services_.prompts.askText(
      this, QStringLiteral("Name the group"),
      QStringLiteral("Which space group have you built? (For example P 21/c, Pnma or 62)"));
  if (!typed || typed->trimmed().isEmpty()) return;
  const QuizAnswer answer = check_group_name(group_, typed->toStdString());
  services_.prompts.inform(this, QString::fromStdString(answer.message));
}

void Window1::Windowloc() {
  if (!location_) {
    location_ = new WindowLocation(
        record_, services_.prompts, [this] { refresh(); },
        [this](const std::array<double, 3>& start) {
          return find_clear_position(record_, identify_group(record_), start);
        });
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
  if (!can_undo(record_)) return;
  services_.prompts.beep();
  if (const Outcome o = undo(record_, redo_); !o)
    services_.prompts.inform(this, QString::fromStdString(o.message));
  refresh();
}

void Window1::FileRedo() {
  chain_->abandon();
  if (!can_redo(record_, redo_)) return;
  (void)redo(record_, redo_);
  refresh();
}

void Window1::FileNew() {
  chain_->abandon();
  if (mayErase(QStringLiteral("Start a new diagram?"))) {
    new_diagram(record_);
    currentFile_.clear();
    savedText_ = construction_text(record_);
    refresh();
  }
}

bool Window1::mayErase(const QString& question) {
  if (!hasUnsavedWork())
    return services_.prompts.choice(this, question, QString(), QStringLiteral("Erase"), QString(),
                                    QStringLiteral("Cancel")) == 1;
  switch (services_.prompts.choice(
      this, question, QStringLiteral("The construction has steps not yet saved to a file."),
      QStringLiteral("Save\u2026"), QStringLiteral("Erase"), QStringLiteral("Cancel"))) {
    case 1: return saveConstruction();
    case 2: return true;
    default: return false;
  }
}

bool Window1::mayQuit() {
  if (!hasUnsavedWork()) return true;
  const QString why =
      currentFile_.isEmpty()
          ? QStringLiteral("Its steps are lost if you don't save them.")
          : QStringLiteral("The changes to \u201c%1\u201d are lost if you don't save them.")
                .arg(QFileInfo(currentFile_).fileName());
  switch (services_.prompts.choice(this, QStringLiteral("Save the construction?"), why,
                                   QStringLiteral("Save\u2026"), QStringLiteral("Don't Save"),
                                   QStringLiteral("Cancel"))) {
    case 1: return saveConstruction();
    case 2: return true;
    default: return false;
  }
}

void Window1::FilePrint() {
  const FigureContent figure{figure_title(group_, showGroupName_),
                             figure_views(static_cast<int>(viewMode_))};
  printer(
      record_, contentSize(), services_.outputDialogs, this, [this] { refresh(); }, complete(),
      &figure);
}

void Window1::FileSavePlot() {
  const SaveOutcome out = saveplot(
      record_, contentSize(), services_.outputDialogs, this, [this] { refresh(); }, complete());
  if (!out.written.isEmpty())
    statusBar()->showMessage(saved_files_message(out.written), kStatusMessageMs);
}

void Window1::FileExportFigure() {
  // The views as the window shows them, and the group unless its name is
  // hidden.
  const FigureContent figure{figure_title(group_, showGroupName_),
                             figure_views(static_cast<int>(viewMode_))};
  export_figure(record_, figure, services_.outputDialogs, this, complete());
}

namespace {

const QString kConstructionFilter =
    QStringLiteral("Constructions (*.%1)").arg(QLatin1String(kConstructionFileExtension));

}  // namespace

void Window1::FileSaveConstruction() { (void)saveConstruction(); }

bool Window1::saveConstruction() {
  chain_->abandon();
  // The file it came from, to save it again there; else a name to start from.
  const QString proposed =
      !currentFile_.isEmpty()
          ? currentFile_
          : QStringLiteral("construction.%1").arg(QLatin1String(kConstructionFileExtension));
  std::optional<QString> path = services_.prompts.chooseFile(
      this, QStringLiteral("Save Construction"), kConstructionFilter, proposed, true);
  if (!path) return false;
  const QString suffix = QStringLiteral(".%1").arg(QLatin1String(kConstructionFileExtension));
  if (!path->endsWith(suffix, Qt::CaseInsensitive)) *path += suffix;
  if (const auto failure = write_file(QFile::encodeName(*path),
                                      QByteArray::fromStdString(write_construction(record_)))) {
    services_.prompts.inform(
        this, QStringLiteral("The construction could not be saved as \u201c%1\u201d: %2.")
                  .arg(shown_path(*path), failure->why));
    return false;
  }
  nowInFile(*path);
  statusBar()->showMessage(
      QStringLiteral("Saved the construction as %1").arg(QDir::toNativeSeparators(*path)),
      kStatusMessageMs);
  return true;
}

void Window1::nowInFile(const QString& path) {
  currentFile_ = QFileInfo(path).absoluteFilePath();
  savedText_ = construction_text(record_);
  rememberFile(currentFile_);
  updateTitle();
}

void Window1::rememberFile(const QString& path) {
  recent_ = recent_with(recent_, path);
  if (QSettings* store = services_.settings)
    store->setValue(QStringLiteral("Files/recent"), recent_);
  FileOpenRecent();
}

void Window1::FileOpenRecent() {
  const QStringList existing = existing_files(recent_);
  if (existing != recent_) {
    recent_ = existing;
    if (QSettings* store = services_.settings)
      store->setValue(QStringLiteral("Files/recent"), recent_);
  }
  recentMenu_->clear();
  QStringList names;
  for (const QString& path : recent_) names << QFileInfo(path).fileName();
  for (qsizetype i = 0; i < recent_.size(); ++i) {
    const QString path = recent_[i];
    // Two files of one name are told apart by their folders.
    QString caption = names[i];
    if (names.count(names[i]) > 1)
      caption +=
          QStringLiteral("  (%1)").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
    a->setStatusTip(QDir::toNativeSeparators(path));
    a->setData(path);
    connect(a, &QAction::triggered, this, [this, path] {
      openConstruction(path);
      updateMenuStates();
    });
  }
  if (recent_.isEmpty())
    recentMenu_->addAction(QStringLiteral("No constructions yet"))->setEnabled(false);
  recentMenu_->addSeparator();
  QAction* clear = recentMenu_->addAction(QStringLiteral("&Clear the List"));
  clear->setEnabled(!recent_.isEmpty());
  connect(clear, &QAction::triggered, this, [this] {
    recent_.clear();
    if (QSettings* store = services_.settings)
      store->setValue(QStringLiteral("Files/recent"), recent_);
    FileOpenRecent();
  });
}

void Window1::FileOpenConstruction() {
  chain_->abandon();
  const std::optional<QString> path = services_.prompts.chooseFile(
      this, QStringLiteral("Open Construction"), kConstructionFilter, QString(), false);
  if (path) openConstruction(*path);
}

bool Window1::openConstruction(const QString& path) {
  chain_->abandon();
  const auto refuse = [&](const QString& why) {
    services_.prompts.inform(
        this, QStringLiteral("The construction \u201c%1\u201d could not be opened: %2")
                  .arg(shown_path(path), why));
    return false;
  };
  // A construction is a few hundred bytes: read no more than the format
  // allows, and never from a FIFO or a device, which could hang the window.
  const auto read = read_small_file(QFile::encodeName(path), kMaxConstructionFileBytes);
  if (const QString* why = std::get_if<QString>(&read)) {
    // A file that is gone leaves Open Recent.
    if (!QFileInfo::exists(path)) FileOpenRecent();
    return refuse(*why + QLatin1Char('.'));
  }
  const QByteArray& bytes = std::get<QByteArray>(read);
  Module1 loaded = record_;
  const LoadResult result = read_construction(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), loaded);
  if (!result) return refuse(QString::fromStdString(result.message));
  // What New would erase is erased only as New would: after asking.
  if (record_.nc > 0 && !mayErase(QStringLiteral("Start a new diagram?"))) return false;
  record_ = loaded;
  nowInFile(path);
  refresh();
  return true;
}

void Window1::FileCheck() { about_->showUpdateWindow(); }
void Window1::FileAbout() { about_->about(); }

void Window1::EditCopy() {
  // What the window shows: the enlarged view, or the three side by side.
  const std::vector<int> views = viewMode_ == ViewMode::All
                                     ? std::vector<int>{1, 2, 3}
                                     : std::vector<int>{static_cast<int>(viewMode_)};
  QGuiApplication::clipboard()->setMimeData(views_mime_data(record_, views, complete()));
}

void Window1::FileQuit() {
  chain_->abandon();
  if (mayQuit()) quit();
}

void Window1::quit() {
  writeSettings();
  if (services_.quit) services_.quit();
}

void Window1::Windowpref() {
  if (!preferences_) preferences_ = new WindowPreferences(*this);
  preferences_->show();
  preferences_->raise();
  preferences_->activateWindow();
}

WindowPreferences* Window1::preferencesWindow() const { return preferences_.data(); }

void Window1::closeEvent(QCloseEvent* event) {
  if (!mayQuit()) {
    event->ignore();
    return;
  }
  event->accept();
  quit();
}

// --- Settings kept between runs -------------------------------------------

KeptSettings Window1::readSettings() {
  QSettings* store = services_.settings;
  if (!store) return {};
  const SettingsRead read = read_settings(*store);
  if (!read.warning.isEmpty()) {
    qWarning().noquote() << read.warning;
    // A store that cannot be read is written afresh when the program ends.
    if (store->status() != QSettings::NoError) store->clear();
  }
  return read.kept;
}

void Window1::applySettings(const KeptSettings& k) {
  record_.linethickness = k.linethickness;
  record_.ifont = k.ifont;
  record_.ipf = k.ipf;
  record_.istamp = k.istamp;
  record_.istep = k.istep;
  record_.sym = k.sym;
  record_.eqpos = k.eqpos;
  completeMode_ = k.complete;
  colourDerived_ = k.colour;
  setViewMode(static_cast<ViewMode>(k.view));
  recent_ = k.recent;
  FileOpenRecent();
}

void Window1::writeSettings() {
  QSettings* store = services_.settings;
  if (!store) return;
  KeptSettings k;
  k.linethickness = record_.linethickness;
  k.ifont = record_.ifont;
  k.ipf = record_.ipf;
  k.istamp = record_.istamp;
  k.istep = record_.istep;
  k.sym = record_.sym;
  k.eqpos = record_.eqpos;
  k.complete = completeMode_;
  k.colour = colourDerived_;
  k.view = static_cast<int>(viewMode_);
  // A maximised window keeps the size and place it came back to.
  if (!isMaximized() && !isFullScreen()) {
    k.content = contentSize();
    k.position = pos();
  }
  k.recent = recent_;
  write_settings(*store, k);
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
  Module1& m = record_;
  bool switchNow = false;
  switch (lattice_switch(m, monoclinic)) {
    case LatticeSwitch::Now: switchNow = true; break;
    case LatticeSwitch::AlreadyThere: break;
    case LatticeSwitch::Ask:
      switchNow = mayErase(QStringLiteral("Changing lattice types requires starting over."));
      break;
  }
  if (switchNow) {
    set_lattice_system(m, monoclinic);
    currentFile_.clear();  // starting over, as New does
    savedText_ = construction_text(record_);
  }
  refresh();
}

void Window1::SymmetryMonoclinic() { latticeSystem(true); }
void Window1::SymmetryOrthorhombic() { latticeSystem(false); }

}  // namespace tessarin
