#pragma once

#include <string>

namespace gui {

// The window state asked of the browser. The desktop's URL opener takes no such request, so
// the browser opens as the desktop chooses in both cases.
enum TBrowserState { gwNormal, gwMaximized };

// A non-visual component that hands addresses to the user's default web browser through the
// desktop's URL opener, xdg-open, started directly (never through a shell) with the address as
// its one argument. Each operation tells whether the opener could be started; what the
// browser then does is not reported.
class TGoToWeb {
public:
    std::string Url;
    std::string EMail;
    std::string EMailSubject;
    TBrowserState BrowserState = gwNormal;

    // Opens Url.
    bool OpenURL() const;
    // Opens "mailto:" EMail "?subject=" EMailSubject; with no subject the address ends in '='.
    bool SendEMail() const;
};

}  // namespace gui
