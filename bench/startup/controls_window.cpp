// A reference beside the floor: the calculator window's controls and nothing else, as plain Qt
// Widgets in the calculator's places with its fonts, list items, editable lists, date field
// with its drop-down calendar and status line, but without the date library, the settings, the
// menu, the icon or the About box. What the calculator takes beyond this program
// is what its own code costs at start-up; what this program takes beyond the minimal window is
// the cost of the controls themselves.

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

namespace {

QFont arial(bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

QWidget* addPanel(QWidget* window, int top, int height) {
    auto* panel = new QFrame(window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, top, 300, height);
    return panel;
}

void addLabel(QWidget* parent, const char* text, int top) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setFont(arial(true));
    label->setGeometry(16, top, 110, 16);
}

void addList(QWidget* parent, const QStringList& items, int top) {
    auto* list = new QComboBox(parent);
    list->setLineEdit(new QLineEdit(list));
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->addItems(items);
    list->setCurrentIndex(0);
    list->setGeometry(136, top, 137, 24);
}

void addResult(QWidget* parent, const char* text, int top) {
    auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setReadOnly(true);
    edit->setGeometry(136, top, 137, 24);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPixelSize(11);
    QApplication::setFont(dialogFont);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Controls Window"));
    window.setFixedSize(300, 346);
    window.setFont(arial(false));

    auto* status = new QStatusBar(&window);
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel, 1);
    status->setGeometry(0, 327, 300, 19);

    QWidget* top = addPanel(&window, 0, 177);
    addLabel(top, "Start Date:", 16);
    addLabel(top, "Tenor:", 136);
    addLabel(top, "Date Convention:", 56);
    addLabel(top, "Day Count Basis:", 96);
    addList(top,
            {"1D", "1W", "1M", "3M", "6M", "9M", "1Y", "2Y", "3Y", "4Y", "5Y", "7Y", "10Y", "15Y",
             "20Y", "30Y"},
            136);
    addList(top, {"Modified Following", "Preceding", "Following"}, 56);
    addList(top, {"Actual/365", "Actual/360", "30/360", "30E/360", "30E+/360"}, 96);
    auto* date = new QDateEdit(QDate(2023, 6, 30), top);
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
    date->setGeometry(136, 16, 137, 24);

    QWidget* bottom = addPanel(&window, 184, 143);
    addLabel(bottom, "End Date:", 11);
    addLabel(bottom, "Num Days:", 43);
    addLabel(bottom, "Num Years:", 75);
    addResult(bottom, "29 September 2023", 8);
    addResult(bottom, "91", 40);
    addResult(bottom, "0.249315", 72);
    auto* about = new QPushButton(QStringLiteral("About"), bottom);
    about->setGeometry(112, 104, 75, 25);

    window.show();
    return QApplication::exec();
}
