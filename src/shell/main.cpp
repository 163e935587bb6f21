// Placeholder main window until the real views land: shows that the build
// and the model work.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "model/construction.hpp"
#include "model/module1.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tessarin::Module1 m;
  tessarin::startup(m, 800, 600);
  (void)tessarin::apply_entry(m, "g212");
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Tessarin"));
  auto* label =
      new QLabel(QStringLiteral("Tessarin: %1 equivalent positions for \"g212\"").arg(m.np));
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(800, 600);
  window.show();
  return app.exec();
}
