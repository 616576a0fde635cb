#include "forms/KVAbout.h"

#include <cstdint>
#include <vector>

#include "gui/application.h"
#include "winapi/ansi_code_page.h"
#include "winapi/version_info.h"

TAboutBox* AboutBox = nullptr;

namespace {

// Sets the label to a text of the version block's English (United Kingdom), Windows-1252
// string table; a text the block lacks leaves the label's design caption.
void showVersionText(const std::vector<char>& block, const char* key, gui::TLabel& label) {
    void* text = nullptr;
    std::uint32_t length = 0;
    const std::string path = std::string("\\StringFileInfo\\080904E4\\") + key;
    if (winapi::VerQueryValueA(block.data(), path.c_str(), &text, &length))
        label.SetCaption(winapi::AnsiToUtf8(static_cast<const char*>(text)));
}

}  // namespace

TAboutBox::TAboutBox() : goToWeb(GoToWebSettings()) {
    LoadForm(Description());
    // Each link says where it leads, to the pointer and to screen readers.
    aboutURLLabel->SetHint(goToWeb.Url);
    aboutMailLabel->SetHint("mailto:" + goToWeb.EMail);
}

// Each showing starts on OK, so that Enter closes a box opened again after a link was used. The
// version resource is read at the first showing, not at start-up, where the box is hidden:
// once, so that a program file replaced while the program runs does not show.
void TAboutBox::FormShow(gui::TObject*) {
    OKButton->SetFocus();
    if (versionRead_) return;
    versionRead_ = true;
    readVersionResource();
}

// Reads the running program file's version resource; the captions keep their own copies of the
// texts, which point into the block until it is freed.
void TAboutBox::readVersionResource() {
    const std::string exeName = gui::Application->ExeName();
    std::uint32_t handle = 0;
    const std::uint32_t size = winapi::GetFileVersionInfoSizeA(exeName.c_str(), &handle);
    if (size == 0) return;
    std::vector<char> block(size);
    if (!winapi::GetFileVersionInfoA(exeName.c_str(), handle, size, block.data())) return;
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
