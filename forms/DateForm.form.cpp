// The calculator window's form description: 300 x 346 pixels at 96 dpi, inputs in the top
// panel, results in the bottom panel, the status line below them; the context menu chooses the
// holidays, a currency and the end-of-month rule, and copies the results.

#include "forms/DateForm.h"
#include "forms/window_icon.h"
#include "kv_build_info.h"

using gui::TAlign;
using gui::TBorderStyle;
using gui::TFontSpec;
using gui::TPosition;

namespace {

constexpr TFontSpec kWindowFont{.name = "Arial", .height = -13};
constexpr TFontSpec kLabelFont{.name = "Arial", .height = -13, .bold = true};

// A list's items: the values of the library's list that the window offers, in its order.
template <class Value>
std::vector<gui::TListItem> windowItems() {
    std::vector<gui::TListItem> items;
    for (const kelvarn::TermName<Value>& name : kelvarn::termNames<Value>())
        if (name.inWindow) items.emplace_back(name.text, static_cast<int>(name.value));
    return items;
}

// The business centres' captions, "CODE  Name", in the library's order.
std::vector<std::string> centreCaptions() {
    std::vector<std::string> captions;
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres())
        captions.push_back(std::string(centre.code) + "  " + std::string(centre.name));
    return captions;
}

// The currencies' captions, "EUR — Euro", in the library's order.
std::vector<std::string> currencyCaptions() {
    std::vector<std::string> captions;
    for (const kelvarn::Currency& currency : kelvarn::currencies())
        captions.push_back(std::string(currency.code) + " \u2014 " + std::string(currency.name));
    return captions;
}

}  // namespace

const gui::TFormSpec<TDateCalc>& TDateCalc::Description() {
    // The centres, a file or none.
    const auto holidaysSubmenu = [] {
        return gui::Submenu(
            &TDateCalc::holidaysMenu,
            {.caption = "Holidays",
             .items = {
                 gui::MenuItems(&TDateCalc::centreItems, {.captions = centreCaptions(),
                                                          .autoCheck = true,
                                                          .onClick = &TDateCalc::centreItemClick}),
                 gui::MenuItem(
                     &TDateCalc::holidaysFileItem,
                     {.design = {.caption = "Holidays from file\u2026", .autoCheck = true},
                      .onClick = &TDateCalc::holidaysFileItemClick}),
                 gui::MenuItem(&TDateCalc::noHolidaysItem,
                               {.design = {.caption = "No holidays", .autoCheck = true},
                                .onClick = &TDateCalc::noHolidaysItemClick}),
             }});
    };
    // None, or one of the library's currencies.
    const auto currencySubmenu = [] {
        return gui::Submenu(&TDateCalc::currencyMenu,
                            {.caption = "Currency",
                             .items = {
                                 gui::MenuItem(&TDateCalc::noCurrencyItem,
                                               {.design = {.caption = "None", .autoCheck = true},
                                                .onClick = &TDateCalc::noCurrencyItemClick}),
                                 gui::MenuItems(&TDateCalc::currencyItems,
                                                {.captions = currencyCaptions(),
                                                 .autoCheck = true,
                                                 .onClick = &TDateCalc::currencyItemClick}),
                             }});
    };
    static const gui::TFormSpec<TDateCalc> form{
        .design =
            {
                .caption = kv::kApplicationTitle,
                .borderStyle = TBorderStyle::bsSingle,
                .position = TPosition::poDesigned,
                .left = 194,
                .top = 112,
                .clientWidth = 300,
                .clientHeight = 346,
                .font = kWindowFont,
                .icon = {.size = kWindowIconSize, .argb = kWindowIconPixels},
            },
        .onCreate = &TDateCalc::FormCreate,
        .onDestroy = &TDateCalc::FormDestroy,
        .controls =
            {
                gui::Control(&TDateCalc::statusBar, {.design = {.left = 0,
                                                                .top = 327,
                                                                .width = 300,
                                                                .height = 19,
                                                                .align = TAlign::alBottom}}),
                gui::Control(&TDateCalc::topPanel, {.design = {.left = 0,
                                                               .top = 0,
                                                               .width = 300,
                                                               .height = 177,
                                                               .tabOrder = 1,
                                                               .align = TAlign::alTop}}),
                gui::Control(&TDateCalc::Label1, {.parent = &TDateCalc::topPanel,
                                                  .design = {.left = 16,
                                                             .top = 16,
                                                             .width = 67,
                                                             .height = 16,
                                                             .font = kLabelFont,
                                                             .caption = "Start Date:"},
                                                  .focusControl = &TDateCalc::startDatePicker}),
                gui::Control(&TDateCalc::Label4, {.parent = &TDateCalc::topPanel,
                                                  .design = {.left = 16,
                                                             .top = 136,
                                                             .width = 41,
                                                             .height = 16,
                                                             .font = kLabelFont,
                                                             .caption = "Tenor:"},
                                                  .focusControl = &TDateCalc::tenorCB}),
                gui::Control(&TDateCalc::Label2, {.parent = &TDateCalc::topPanel,
                                                  .design = {.left = 16,
                                                             .top = 56,
                                                             .width = 109,
                                                             .height = 16,
                                                             .font = kLabelFont,
                                                             .caption = "Date Convention:"},
                                                  .focusControl = &TDateCalc::conventionCB}),
                gui::Control(&TDateCalc::Label3, {.parent = &TDateCalc::topPanel,
                                                  .design = {.left = 16,
                                                             .top = 96,
                                                             .width = 106,
                                                             .height = 16,
                                                             .font = kLabelFont,
                                                             .caption = "Day Count Basis:"},
                                                  .focusControl = &TDateCalc::dayCountCB}),
                gui::Control(&TDateCalc::tenorCB, {.parent = &TDateCalc::topPanel,
                                                   .design = {.left = 136,
                                                              .top = 136,
                                                              .width = 137,
                                                              .height = 24,
                                                              .tabOrder = 3,
                                                              .items =
                                                                  windowItems<kelvarn::Tenor>(),
                                                              .dropDownCount = 16},
                                                   .onChange = &TDateCalc::tenorCBChange,
                                                   .onTypedText = &TDateCalc::tenorCBTypedText}),
                gui::Control(&TDateCalc::conventionCB,
                             {.parent = &TDateCalc::topPanel,
                              .design = {.left = 136,
                                         .top = 56,
                                         .width = 137,
                                         .height =
                                             24,
                                         .tabOrder = 1,
                                         .items = windowItems<kelvarn::Convention>(),
                                         .dropDownCount = 3},
                              .onChange = &TDateCalc::conventionCBChange}),
                gui::Control(
                    &TDateCalc::dayCountCB, {.parent = &TDateCalc::topPanel,
                                             .design = {.left = 136,
                                                        .top = 96,
                                                        .width =
                                                            137,
                                                        .height = 24,
                                                        .tabOrder = 2,
                                                        .items =
                                                            windowItems<kelvarn::Basis>(),
                                                        .dropDownCount = 16},
                                             .onChange = &TDateCalc::dayCountCBChange}),
                gui::Control(&TDateCalc::startDatePicker,
                             {.parent = &TDateCalc::topPanel,
                              .design = {.left = 136,
                                         .top = 16,
                                         .width = 137,
                                         .height = 24,
                                         .tabOrder = 0},
                              .onChange =
                                  &TDateCalc::startDatePickerChange,
                              .onCloseUp = &TDateCalc::startDatePickerChange,
                              .onInvalidDate = &TDateCalc::startDatePickerInvalidDate}),
                gui::Control(&TDateCalc::bottomPanel, {.design =
                                                           {.left = 0,
                                                            .top = 184,
                                                            .width = 300,
                                                            .height = 143,
                                                            .tabOrder = 2,
                                                            .align = TAlign::alBottom}}),
                gui::Control(&TDateCalc::Label5, {.parent = &TDateCalc::bottomPanel,
                                                  .design =
                                                      {.left = 16,
                                                       .top = 11,
                                                       .width = 61,
                                                       .height = 16,
                                                       .font = kLabelFont,
                                                       .caption = "End Date:"},
                                                  .focusControl = &TDateCalc::endEdit}),
                gui::Control(&TDateCalc::Label6, {.parent = &TDateCalc::bottomPanel,
                                                  .design =
                                                      {.left = 16,
                                                       .top = 43,
                                                       .width = 67,
                                                       .height = 16,
                                                       .font = kLabelFont,
                                                       .caption = "Num Days:"},
                                                  .focusControl = &TDateCalc::numDaysEdit}),
                gui::Control(&TDateCalc::Label7, {.parent = &TDateCalc::bottomPanel,
                                                  .design =
                                                      {.left = 16,
                                                       .top = 75,
                                                       .width = 72,
                                                       .height = 16,
                                                       .font = kLabelFont,
                                                       .caption = "Num Years:"},
                                                  .focusControl = &TDateCalc::numYearsEdit}),
                gui::Control(&TDateCalc::endEdit, {.parent = &TDateCalc::bottomPanel,
                                                   .design =
                                                       {.left = 136,
                                                        .top = 8,
                                                        .width = 137,
                                                        .height = 24,
                                                        .tabOrder = 0,
                                                        .readOnly = true}}),
                gui::Control(&TDateCalc::numDaysEdit, {.parent = &TDateCalc::bottomPanel,
                                                       .design = {.left = 136,
                                                                  .top = 40,
                                                                  .width = 137,
                                                                  .height = 24,
                                                                  .tabOrder = 1,
                                                                  .readOnly = true}}),
                gui::Control(&TDateCalc::numYearsEdit,
                             {.parent = &TDateCalc::bottomPanel,
                              .design = {.left = 136,
                                         .top = 72,
                                         .width = 137,
                                         .height =
                                             24,
                                         .tabOrder = 2,
                                         .readOnly = true}}),
                gui::Control(&TDateCalc::aboutButton, {.parent = &TDateCalc::bottomPanel,
                                                       .design = {.left = 112,
                                                                  .top = 104,
                                                                  .width = 75,
                                                                  .height = 25,
                                                                  .tabOrder = 3,
                                                                  .caption = "About",
                                                                  .isDefault = true},
                                                       .onClick = &TDateCalc::aboutButtonClick}),
            },
        .popupMenu =
            {
                .field = &TDateCalc::contextMenu,
                .items =
                    {
                        holidaysSubmenu(),
                        currencySubmenu(),
                        gui::MenuItem(
                            &TDateCalc::endOfMonthItem,
                            {.design = {.caption = "End-of-month rule", .autoCheck = true},
                             .onClick = &TDateCalc::endOfMonthItemClick}),
                        gui::TMenuSeparator{},
                        gui::MenuItem(
                            &TDateCalc::copyResultsItem,
                            {.design = {.caption = "Copy results", .shortCut = "Ctrl+Shift+C"},
                             .onClick = &TDateCalc::copyResultsItemClick}),
                    },
            },
    };
    return form;
}
