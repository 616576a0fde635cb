#pragma once

#include <functional>
#include <string>

namespace gui {

// Root of the layer's class hierarchy; every component and control is a TObject, and event
// handlers receive the object that raised the event as their sender.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// An event without data beyond its sender. An empty function means "no handler".
using TNotifyEvent = std::function<void(TObject* sender)>;

// A form's handler of such an event, as a form's description names it.
template <class Form>
using THandler = void (Form::*)(TObject* sender);

// The event that calls the handler on the form; empty for no handler.
template <class Form>
TNotifyEvent bindHandler(Form& form, THandler<Form> handler) {
    if (handler == nullptr) return {};
    return [&form, handler](TObject* sender) { (form.*handler)(sender); };
}

}  // namespace gui
