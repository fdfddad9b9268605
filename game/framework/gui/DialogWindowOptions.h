#pragma once

#include <functional>
#include <string>

namespace Orvane::GUI {

// What DialogWindow::Show puts on the dialog's two buttons: their labels and
// the actions they call. Everything starts empty; an empty title leaves its
// label blank, an empty action makes its button only close the dialog.
struct DialogWindowOptions {
    std::string cancelButtonTitle;
    std::function<void()> cancelButtonDelegate;
    std::string okButtonTitle;
    std::function<void()> okButtonDelegate;
};

} // namespace Orvane::GUI
