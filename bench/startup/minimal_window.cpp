// The floor for start-up and memory: a plain Qt Widgets program with one fixed-size window of
// the calculator's client size and one label in the calculator's window font, so that it
// loads the same kind of font as the calculator does.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Window"));
    window.setFixedSize(300, 346);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    window.setFont(font);

    QLabel label(QStringLiteral("Start Date:"), &window);
    label.move(16, 16);

    window.show();
    return QApplication::exec();
}
