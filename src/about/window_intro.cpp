#include "about/window_intro.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

#include "about/about_text.hpp"
#include "about/pictures.hpp"
#include "widgets/controls.hpp"
#include "widgets/fitted_label.hpp"

namespace tessarin {

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 370;

// The application picture, scaled to the whole canvas.
class PictureCanvas final : public QWidget {
 public:
  explicit PictureCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Canvas1"));
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QImage& picture = applicationPicture();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture);
  }
};

}  // namespace

WindowIntro::WindowIntro(QMainWindow* mainWindow, std::function<void()> showMainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      main_(mainWindow),
      showMain_(std::move(showMainWindow)) {
  setObjectName(QStringLiteral("WindowIntro"));
  setWindowTitle(QStringLiteral("Tessarin Diagrams"));
  setFixedSize(kWidth, kHeight);
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  useBlackOnWhite(this);
  setPixelSize(this, 12);

  Canvas1 = new PictureCanvas(this);
  Canvas1->setGeometry(45, 15, 64, 64);

  Label1 = makeLabel(this, "Label1", label_text("Monoclinic and Orthorhombic \rTessarin Diagrams"),
                     115, 20, 194, 60);
  Label1->setAlignment(Qt::AlignCenter);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  fitLabel(Label1, 13, true);

  Label2 = makeLabel(this, "Label2", QString(), 20, 91, 310, 185);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2->setWordWrap(true);

  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("OK"), 199, 287, 70, 20, true);
  PushButton2 = makeButton(this, "PushButton2", QStringLiteral("Quit"), 283, 287, 50, 20, false);

  Label7 = makeLabel(this, "Label7", QStringLiteral("(keyboard = enter)"), 180, 308, 109, 15);
  Label7->setAlignment(Qt::AlignCenter);
  fitLabel(Label7, 10, false);
  Label7->hide();  // shown while the window is active

  Label3 = makeLabel(this, "Label3", QString(), 0, 329, 350, 38);
  // Its lines are kept whole; the label's height shows the first two.
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  connect(PushButton1, &QPushButton::clicked, this, &WindowIntro::PushButton1_Pressed);
  connect(PushButton2, &QPushButton::clicked, this, &WindowIntro::PushButton2_Pressed);
  Event_Opening();
}

void WindowIntro::setTexts(const std::string& help, const std::string& credit) {
  Label2->setText(label_text(help));
  fitLabel(Label2, 12, true);
  Label3->setText(label_text(credit));
  fitLabel(Label3, 12, false);
}

void WindowIntro::Event_Opening() {
  if (!main_) return;
  // Over the main window even while it is still hidden.
  const QRect frame = main_->geometry();
  // The content area below the menu bar is the window size the program uses.
  const QWidget* central = main_->centralWidget();
  const QSize content = central ? central->size() : main_->size();
  move(centred_edge(frame.x(), content.width(), kWidth),
       centred_edge(frame.y(), content.height(), kHeight));
}

void WindowIntro::Event_Activated() { Label7->show(); }
void WindowIntro::Event_Deactivated() { Label7->hide(); }

void WindowIntro::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      Event_Activated();
    else
      Event_Deactivated();
  }
}

void WindowIntro::PushButton1_Pressed() {
  if (showMain_) showMain_();
  dismissedByOk_ = true;
  close();
}

void WindowIntro::PushButton2_Pressed() {
  // Quit as the main window's own Quit does, asking first about unsaved
  // work; its close event answers whether the program ends.
  if (main_)
    main_->close();
  else
    QCoreApplication::exit(0);
}

void WindowIntro::reject() { close(); }

void WindowIntro::closeEvent(QCloseEvent* event) {
  // Where the menu bar lives in the main window, a hidden main window would
  // leave the program running with nothing on screen and no way back: closing
  // the intro then opens the main window, as OK does.
  if (!dismissedByOk_ && main_ && !main_->isVisible() && !main_->menuBar()->isNativeMenuBar() &&
      showMain_)
    showMain_();
  // Not QDialog's handler: it would route the close through reject().
  event->accept();
}
}  // namespace tessarin
