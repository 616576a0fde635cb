// Form descriptions the compiler must refuse: each case gives a control something its class does
// not have. The test FormDescriptionRefuses (tests/gui/CMakeLists.txt) compiles this file once
// per case, with KV_CASE_<name> defined, and expects the refusal to name what is wrong; with no
// case defined the description is correct and must compile, which shows that the cases fail
// for their own fault.

#include "gui/form_description.h"

namespace {

class CheckForm {
public:
    gui::TPanel* panel;
    gui::TLabel* label;
    gui::TEdit* edit;
    gui::TComboBox* list;
    gui::TButton* button;
    gui::TDateTimePicker* picker;
    gui::TPopupMenu menu;
    std::vector<gui::TMenuItem*> centreItems;
    gui::TMenuItem* copyItem;

    static const gui::TFormSpec<CheckForm>& Description();

private:
    void changed(gui::TObject*) {}
    void clicked(gui::TObject*) {}
};

const gui::TFormSpec<CheckForm>& CheckForm::Description() {
    static const gui::TFormSpec<CheckForm> form{
        .design = {.caption = "Check",
                   .borderStyle = gui::TBorderStyle::bsSingle,
                   .position = gui::TPosition::poDesigned,
                   .left = 0,
                   .top = 0,
                   .clientWidth = 200,
                   .clientHeight = 200,
                   .font = {.name = "Arial", .height = -13}},
        .controls =
            {
                gui::Control(&CheckForm::panel, {.design = {.tabOrder = 0}}),
                gui::Control(&CheckForm::label, {.parent = &CheckForm::panel,
                                                 .design = {.caption = "Name:"},
                                                 .focusControl = &CheckForm::edit}),
                gui::Control(&CheckForm::edit, {.parent = &CheckForm::panel,
                                                .design = {.tabOrder = 0, .readOnly = true}}),
                gui::Control(&CheckForm::list, {.design = {.items = {{"One", 1}, {"Two", 2}}},
                                                .onChange = &CheckForm::changed}),
                gui::Control(&CheckForm::picker,
                             {.onChange = &CheckForm::changed, .onCloseUp = &CheckForm::changed}),
                gui::Control(&CheckForm::button, {.design = {.caption = "OK", .isDefault = true},
                                                  .onClick = &CheckForm::clicked}),
#if defined(KV_CASE_OnClickOnAnEdit)
                gui::Control(&CheckForm::edit, {.onClick = &CheckForm::clicked}),
#elif defined(KV_CASE_ItemsOnAButton)
                gui::Control(&CheckForm::button, {.design = {.items = {{"One", 1}}}}),
#elif defined(KV_CASE_OnCloseUpOnAList)
                gui::Control(&CheckForm::list, {.onCloseUp = &CheckForm::changed}),
#elif defined(KV_CASE_FocusControlOnAButton)
                gui::Control(&CheckForm::button, {.focusControl = &CheckForm::edit}),
#elif defined(KV_CASE_ParentNotAPanel)
                gui::Control(&CheckForm::edit, {.parent = &CheckForm::list}),
#endif
            },
        .popupMenu =
            {
                .field = &CheckForm::menu,
                .items =
                    {
                        gui::MenuItems(&CheckForm::centreItems, {.captions = {"GBLO", "USNY"},
                                                                 .autoCheck = true,
                                                                 .onClick = &CheckForm::clicked}),
                        gui::TMenuSeparator{},
                        gui::MenuItem(&CheckForm::copyItem,
                                      {.design = {.caption = "Copy", .shortCut = "Ctrl+C"},
                                       .onClick = &CheckForm::clicked}),
#if defined(KV_CASE_ChangeOnAMenuItem)
                        gui::MenuItem(&CheckForm::copyItem, {.onChange = &CheckForm::changed}),
#endif
                    },
            },
    };
    return form;
}

}  // namespace
