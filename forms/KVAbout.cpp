#include "forms/KVAbout.h"

#include <cstdint>
#include <vector>

#include "gui/application.h"
#include "gui/platform/ansi_code_page.h"
#include "gui/platform/version_info.h"

TAboutBox* AboutBox = nullptr;

namespace {

// Sets the label to a text of the version block's English (United Kingdom), Windows-1252
// string table; a text the block lacks leaves the label's design caption.
void showVersionText(const std::vector<char>& block, const char* key, gui::TLabel& label) {
    void* text = nullptr;
    std::uint32_t length = 0;
    const std::string path = std::string("\\StringFileInfo\\080904E4\\") + key;
    if (gui::platform::VerQueryValueA(block.data(), path.c_str(), &text, &length))
        label.SetCaption(gui::platform::AnsiToUtf8(static_cast<const char*>(text)));
}

}  // namespace

TAboutBox::TAboutBox() : goToWeb(GoToWebSettings()) {
    LoadForm(Description(), {
                                {"FormCreate", Handler(&TAboutBox::FormCreate)},
                                {"OKButtonClick", Handler(&TAboutBox::OKButtonClick)},
                                {"aboutURLLabelClick", Handler(&TAboutBox::aboutURLLabelClick)},
                                {"aboutMailLabelClick", Handler(&TAboutBox::aboutMailLabelClick)},
                            });
    Panel1 = Find<gui::TPanel>("Panel1");
    ProgramIcon = Find<gui::TImage>("ProgramIcon");
    Panel2 = Find<gui::TPanel>("Panel2");
    productLabel = Find<gui::TLabel>("productLabel");
    Label1 = Find<gui::TLabel>("Label1");
    versionLabel = Find<gui::TLabel>("versionLabel");
    Label2 = Find<gui::TLabel>("Label2");
    buildLabel = Find<gui::TLabel>("buildLabel");
    copyrightLabel = Find<gui::TLabel>("copyrightLabel");
    aboutURLLabel = Find<gui::TLabel>("aboutURLLabel");
    aboutMailLabel = Find<gui::TLabel>("aboutMailLabel");
    OKButton = Find<gui::TButton>("OKButton");
}

// Reads the running program file's version resource once; the captions keep their own copies
// of the texts, which point into the block until it is freed.
void TAboutBox::FormCreate(gui::TObject*) {
    const std::string exeName = gui::Application->ExeName();
    std::uint32_t handle = 0;
    const std::uint32_t size = gui::platform::GetFileVersionInfoSizeA(exeName.c_str(), &handle);
    if (size == 0) return;
    std::vector<char> block(size);
    if (!gui::platform::GetFileVersionInfoA(exeName.c_str(), handle, size, block.data())) return;
    showVersionText(block, "FileVersion", *buildLabel);
    showVersionText(block, "LegalCopyright", *copyrightLabel);
    showVersionText(block, "ProductName", *productLabel);
    showVersionText(block, "ProductVersion", *versionLabel);
}

void TAboutBox::OKButtonClick(gui::TObject*) {
    Hide();
}

// A browser that cannot be started changes nothing: there is nothing the user could do here.
void TAboutBox::aboutURLLabelClick(gui::TObject*) {
    goToWeb.OpenURL();
}

void TAboutBox::aboutMailLabelClick(gui::TObject*) {
    goToWeb.SendEMail();
}
