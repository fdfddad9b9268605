#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace Orvane::GUI {

// What DialogWindow::Show puts on the dialog's two buttons: their labels and
// the actions they call. Everything starts empty; an empty title leaves its
// label blank, an empty action makes its button only close the dialog.
struct DialogWindowOptions {
    std::string cancelButtonTitle;
    Engine::Callback<void()> cancelButtonDelegate;
    std::string okButtonTitle;
    Engine::Callback<void()> okButtonDelegate;
};

} // namespace Orvane::GUI
