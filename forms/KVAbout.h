#pragma once

#include "gui/ext_ctrls.h"
#include "gui/form_description.h"
#include "gui/forms.h"
#include "gui/go_to_web.h"
#include "gui/std_ctrls.h"

// The About box: product name, version, build and copyright as the program file's own version
// resource states them, and two link lines to the download page and to support by e-mail. The
// box is made hidden at start-up; the version resource is read when it is first shown.
class TAboutBox : public gui::TForm {
public:
    gui::TPanel* Panel1;
    gui::TImage* ProgramIcon;
    gui::TPanel* Panel2;
    gui::TLabel* productLabel;
    gui::TLabel* Label1;
    gui::TLabel* versionLabel;
    gui::TLabel* Label2;
    gui::TLabel* buildLabel;
    gui::TLabel* copyrightLabel;
    gui::TLabel* aboutURLLabel;
    gui::TLabel* aboutMailLabel;
    gui::TButton* OKButton;
    gui::TGoToWeb goToWeb;

    TAboutBox();

    static const gui::TFormSpec<TAboutBox>& Description();
    static gui::TGoToWeb GoToWebSettings();

private:
    void FormShow(gui::TObject* sender);
    void readVersionResource();
    void OKButtonClick(gui::TObject* sender);
    void aboutURLLabelClick(gui::TObject* sender);
    void aboutMailLabelClick(gui::TObject* sender);

    bool versionRead_ = false;
};

extern TAboutBox* AboutBox;
