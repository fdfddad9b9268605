#pragma once

#include "game/framework/Singleton.h"
#include "game/framework/gui/DialogWindowOptions.h"

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Orvane::GUI {

// The scene's one two-button dialog, reached through Instance(). Show puts
// a message and the options' labels on it and keeps the options' actions; a
// button calls its action, if there is one, and then closes the dialog. The
// dialog starts hidden. The component sits on an object that stays active
// (Instance() finds only those); dialog is its visible content.
//
// A second Show while the dialog is up replaces the message, both labels
// and both actions. The actions stay after the dialog closes, until the
// next Show. An action that itself shows the dialog again (a follow-up
// question) keeps it open with the new content.
class DialogWindow : public Singleton<DialogWindow> {
public:
    // Set by the scene description before it loads.
    Engine::Ref<Engine::SceneObject> dialog;
    Engine::Ref<Engine::Text> labelMessage;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Text> cancelButtonLabel;
    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<Engine::Text> okButtonLabel;

    void Show(const std::string& message, const DialogWindowOptions& options);
    void Hide();
    bool IsShown() const { return dialog->ActiveSelf(); }

    void OnPressCancelButton();
    void OnPressOkButton();

protected:
    void Awake() override;

private:
    // Calls action (a copy, so a Show inside it cannot free the running
    // one), then hides unless the action showed the dialog anew.
    void RunThenHide(const Engine::Callback<void()>& action);

    Engine::Callback<void()> cancelButtonDelegate;
    Engine::Callback<void()> okButtonDelegate;
    // Counts the Shows, so RunThenHide sees one made by the action.
    std::uint64_t showCount = 0;
};

} // namespace Orvane::GUI
