#include "game/framework/gui/DialogWindow.h"

namespace Orvane::GUI {

void DialogWindow::Awake()
{
    cancelButton->OnClick().AddListener(*this, [this] { OnPressCancelButton(); });
    okButton->OnClick().AddListener(*this, [this] { OnPressOkButton(); });
    Hide();
}

void DialogWindow::Show(const std::string& message, const DialogWindowOptions& options)
{
    labelMessage->SetText(message);
    cancelButtonLabel->SetText(options.cancelButtonTitle);
    cancelButtonDelegate = options.cancelButtonDelegate;
    okButtonLabel->SetText(options.okButtonTitle);
    okButtonDelegate = options.okButtonDelegate;
    ++showCount;
    dialog->SetActive(true);
}

void DialogWindow::Hide() { dialog->SetActive(false); }

void DialogWindow::OnPressCancelButton() { RunThenHide(cancelButtonDelegate); }

void DialogWindow::OnPressOkButton() { RunThenHide(okButtonDelegate); }

void DialogWindow::RunThenHide(const Engine::Callback<void()>& action)
{
    const std::uint64_t showsBefore = showCount;
    if (const Engine::Callback<void()> running = action) {
        running();
    }
    if (showCount == showsBefore) {
        Hide();
    }
}

} // namespace Orvane::GUI
