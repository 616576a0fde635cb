// The About box's form description: 522 x 237 pixels at 96 dpi, the picture on the left and
// the version lines and links on a raised panel on the right.

#include "forms/KVAbout.h"
#include "kv_build_info.h"

using gui::TAlign;
using gui::TBevelCut;
using gui::TBorderStyle;
using gui::TFontSpec;
using gui::TPosition;

namespace {

constexpr TFontSpec kDialogFont{.name = "MS Sans Serif", .height = -11};
constexpr TFontSpec kProductFont{.name = "MS Sans Serif", .height = -16, .bold = true};
// The link lines look like text; only the hand cursor tells that they can be clicked.
constexpr TFontSpec kLinkFont{
    .name = "Times New Roman", .height = -16, .bold = true, .italic = true};

constexpr const char* kSupportAddress = "support@kelvarn.example";

}  // namespace

const gui::TFormSpec<TAboutBox>& TAboutBox::Description() {
    static const gui::TFormSpec<TAboutBox> form{
        .design =
            {
                .caption = "About KV Date Calculator",
                .borderStyle = TBorderStyle::bsDialog,
                .position = TPosition::poScreenCenter,
                .left = 0,
                .top = 0,
                .clientWidth = 522,
                .clientHeight = 237,
                .font = kDialogFont,
            },
        .onShow = &TAboutBox::FormShow,
        .controls =
            {
                gui::Control(&TAboutBox::Panel1, {.design = {.left = 0,
                                                             .top = 0,
                                                             .width = 522,
                                                             .height = 237,
                                                             .tabOrder = 0,
                                                             .align = TAlign::alClient,
                                                             .bevelInner = TBevelCut::bvRaised,
                                                             .bevelOuter = TBevelCut::bvLowered}}),
                gui::Control(&TAboutBox::ProgramIcon, {.parent = &TAboutBox::Panel1,
                                                       .design = {.left = 8,
                                                                  .top = 8,
                                                                  .width = 212,
                                                                  .height = 213,
                                                                  .stretch = true,
                                                                  .picture = ":/about.bmp"}}),
                gui::Control(
                    &TAboutBox::Panel2,
                    {.parent = &TAboutBox::Panel1,
                     .design =
                         {.left = 232, .top = 8, .width = 273, .height = 217, .tabOrder = 0}}),
                gui::Control(&TAboutBox::productLabel, {.parent = &TAboutBox::Panel2,
                                                        .design = {.left = 83,
                                                                   .top = 8,
                                                                   .width = 114,
                                                                   .height = 20,
                                                                   .font = kProductFont,
                                                                   .caption = "Product Name"}}),
                gui::Control(&TAboutBox::Label1, {.parent = &TAboutBox::Panel2,
                                                  .design = {.left = 91,
                                                             .top = 40,
                                                             .width = 38,
                                                             .height = 13,
                                                             .caption = "Version:"}}),
                gui::Control(&TAboutBox::versionLabel, {.parent = &TAboutBox::Panel2,
                                                        .design =
                                                            {.left = 136,
                                                             .top = 40,
                                                             .width = 75,
                                                             .height = 13,
                                                             .caption = "Version Number"}}),
                gui::Control(&TAboutBox::Label2, {.parent = &TAboutBox::Panel2,
                                                  .design =
                                                      {.left = 99,
                                                       .top = 64,
                                                       .width = 26,
                                                       .height = 13,
                                                       .caption = "Build:"}}),
                gui::Control(&TAboutBox::buildLabel, {.parent = &TAboutBox::Panel2,
                                                      .design = {.left = 136,
                                                                 .top = 64,
                                                                 .width = 63,
                                                                 .height = 13,
                                                                 .caption = "Build Number"}}),
                gui::Control(&TAboutBox::copyrightLabel, {.parent = &TAboutBox::Panel2,
                                                          .design =
                                                              {.left = 27,
                                                               .top = 88,
                                                               .width = 210,
                                                               .height = 13,
                                                               .caption = kv::kCopyright,
                                                               .wordWrap = true}}),
                // The two links take the focus after OK, so that Enter on a freshly opened box
                // still presses OK; Tab then reaches each link.
                gui::Control(&TAboutBox::aboutURLLabel,
                             {.parent = &TAboutBox::Panel2,
                              .design =
                                  {.left = 20,
                                   .top = 120,
                                   .width = 240,
                                   .height = 19,
                                   .font = kLinkFont,
                                   .tabOrder = 1,
                                   .caption = "www.kelvarn.example/download",
                                   .handPointCursor = true},
                              .onClick = &TAboutBox::aboutURLLabelClick}),
                gui::Control(&TAboutBox::aboutMailLabel, {.parent = &TAboutBox::Panel2,
                                                          .design =
                                                              {.left = 81,
                                                               .top = 152,
                                                               .width = 159,
                                                               .height = 19,
                                                               .font = kLinkFont,
                                                               .tabOrder = 2,
                                                               .caption = kSupportAddress,
                                                               .handPointCursor = true},
                                                          .onClick =
                                                              &TAboutBox::aboutMailLabelClick}),
                gui::Control(&TAboutBox::OKButton, {.parent = &TAboutBox::Panel2,
                                                    .design = {.left = 116,
                                                               .top = 184,
                                                               .width = 75,
                                                               .height = 25,
                                                               .tabOrder = 0,
                                                               .caption = "OK",
                                                               .isDefault = true},
                                                    .onClick = &TAboutBox::OKButtonClick}),
            },
    };
    return form;
}

gui::TGoToWeb TAboutBox::GoToWebSettings() {
    gui::TGoToWeb web;
    web.Url = "https://www.kelvarn.example/download/index.html";
    web.EMail = kSupportAddress;
    web.BrowserState = gui::gwNormal;
    return web;
}
