#include "gui/application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QWidget>
#include <thread>

#include "gui/background.h"
#include "gui/detail/accessibility.h"
#include "gui/forms.h"
#include "gui/locale_settings.h"
#include "rtl/exceptions.h"

namespace gui {

TApplication* Application = nullptr;

namespace {

// The error box: the message under the application's title, with a full stop added when the
// message lacks one.
std::string withFullStop(const std::string& message) {
    if (!message.empty() && message.back() == '.') return message;
    return message + '.';
}

void showErrorBox(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : presenter_(showErrorBox) {
    if (QApplication::instance() == nullptr) {
        // Reading the font configuration takes a few milliseconds that the first font would
        // wait for; it is read on a second core while the toolkit connects to the display, and
        // the toolkit finds it ready.
        const std::jthread fontConfiguration([] { FcInit(); });
        qtApp_ = std::make_unique<QApplication>(argc, argv);
    }
    installAccessibility();
    Application = this;
}

TApplication::~TApplication() {
    FinishBackgroundWork();
    DestroyForms();
    Application = nullptr;
}

void TApplication::Initialize() {
    // Windows' classic dialog face has no metric twin on Linux; the Arial twin fits its sizes.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    // The classic dialog font is every widget's default until its form sets its own; a default
    // from the same family as the forms' fonts spares loading a second face.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setQuitOnLastWindowClosed(false);
    RefreshFormatSettings();
}

std::string TApplication::ExeName() const {
    return QCoreApplication::applicationFilePath().toStdString();
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form, std::function<void()> forget) {
    TForm* created = form.get();
    forms_.push_back({std::move(form), std::move(forget)});
    if (mainForm_ == nullptr) mainForm_ = created;
    Dispatch([created] { created->DoCreate(); });
}

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::Terminate() {
    QApplication::quit();
}

void TApplication::DestroyForms() {
    while (!forms_.empty()) {
        OwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        Dispatch([&owned] { owned.form->DoDestroy(); });
        owned.form.reset();
        owned.forget();
    }
    mainForm_ = nullptr;
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ShowException(MessageOf(std::current_exception()));
    }
}

void TApplication::ShowException(const std::string& message) {
    presenter_(title_, withFullStop(message));
}

std::string TApplication::MessageOf(std::exception_ptr error) const {
    try {
        std::rethrow_exception(error);
    } catch (const rtl::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        for (const auto& read : readers_) {
            if (std::optional<std::string> text = read(error)) return *text;
        }
        return "Unknown error";
    }
}

}  // namespace gui
