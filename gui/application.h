#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/classes.h"

class QApplication;

namespace gui {

class TForm;

// The application object: it owns the native application and every form created through it,
// runs the event processing, and is the one place where exceptions that leave an event handler
// end, shown in an error box under the application's title. One exists at a time; the global
// Application points to it.
class TApplication : public TObject {
public:
    using TErrorPresenter = std::function<void(const std::string& title, const std::string& text)>;

    TApplication(int& argc, char** argv);
    ~TApplication() override;

    void Initialize();
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // The full path of the running program file.
    std::string ExeName() const;

    // Creates a form into its global; the first one created is the main form. The reference
    // is set before the form's OnCreate runs, and set back to null when the form is destroyed,
    // so it must outlive the application.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AdoptForm(std::move(form), [&reference] { reference = nullptr; });
    }
    TForm* MainForm() const { return mainForm_; }
    // Shows the main form and processes events until it is closed.
    void Run();
    void Terminate();
    // Destroys every form, newest first, each after its OnDestroy.
    void DestroyForms();

    // Runs one event handler; any exception that leaves it is reported and swallowed.
    void Dispatch(const std::function<void()>& handler);
    void ShowException(const std::string& message);

    // Teaches the report how to read the text of an exception type the layer does not know.
    template <class E, class Text>
    void AddExceptionText(Text text) {
        readers_.push_back([text](std::exception_ptr error) -> std::optional<std::string> {
            try {
                std::rethrow_exception(error);
            } catch (const E& e) {
                return std::string(text(e));
            } catch (...) {
                return std::nullopt;
            }
        });
    }
    // Replaces the error box, e.g. by a recorder in tests.
    void SetErrorPresenter(TErrorPresenter presenter) { presenter_ = std::move(presenter); }

private:
    struct OwnedForm {
        std::unique_ptr<TForm> form;
        std::function<void()> forget;  // clears the global that pointed to it
    };

    void AdoptForm(std::unique_ptr<TForm> form, std::function<void()> forget);
    std::string MessageOf(std::exception_ptr error) const;

    std::unique_ptr<QApplication> qtApp_;
    std::string title_;
    std::vector<OwnedForm> forms_;
    TForm* mainForm_ = nullptr;
    std::vector<std::function<std::optional<std::string>(std::exception_ptr)>> readers_;
    TErrorPresenter presenter_;
};

extern TApplication* Application;

}  // namespace gui
