// The two-button dialog: what Show puts on it, which action a button calls,
// and that the dialog closes only after the action.
#include "tests/game/ui/PanelScene.h"

#include "game/framework/gui/DialogWindow.h"
#include "game/framework/gui/DialogWindowOptions.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Orvane::GUI::DialogWindow;
using Orvane::GUI::DialogWindowOptions;

class DialogWindowTest : public PanelScene {
protected:
    DialogWindowTest()
    {
        dialog.dialog->SetActive(true); // as the scene left it
        scene.Load();
    }

    // Options whose actions write "<tag> ok" and "<tag> cancel" into calls.
    DialogWindowOptions Recording(const std::string& tag)
    {
        DialogWindowOptions options;
        options.okButtonTitle = tag + " yes";
        options.okButtonDelegate = [this, tag] { calls.push_back(tag + " ok"); };
        options.cancelButtonTitle = tag + " no";
        options.cancelButtonDelegate = [this, tag] { calls.push_back(tag + " cancel"); };
        return options;
    }

    std::vector<std::string> Labels() const
    {
        return {dialog.labelMessage->GetText(), dialog.okButtonLabel->GetText(), dialog.cancelButtonLabel->GetText()};
    }

    DialogWindow& dialog = AddDialog();
    Engine::Button& cancelButton = *dialog.cancelButton;
    Engine::Button& okButton = *dialog.okButton;
    std::vector<std::string> calls;
};

TEST_F(DialogWindowTest, TheDialogIsTheScenesOneInstanceAndStartsHidden)
{
    EXPECT_EQ(DialogWindow::Instance(), &dialog);
    EXPECT_FALSE(dialog.IsShown());
}

// Which button, and what it must have called.
struct Press {
    const char* button;
    std::vector<std::string> calls;
};

class DialogWindowPressTest : public DialogWindowTest, public testing::WithParamInterface<Press> {
protected:
    void PressButton() { Tap(std::string(GetParam().button) == "ok" ? okButton : cancelButton); }
};

TEST_P(DialogWindowPressTest, ASecondShowReplacesTheTextsAndBothActions)
{
    dialog.Show("first?", Recording("first"));
    dialog.Show("second?", Recording("second"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"second?", "second yes", "second no"}));
    PressButton();
    EXPECT_EQ(calls, GetParam().calls);
    EXPECT_FALSE(dialog.IsShown());
}

TEST_P(DialogWindowPressTest, TheActionRunsWhileTheDialogIsStillUp)
{
    std::vector<bool> shownDuringAction;
    DialogWindowOptions options;
    options.okButtonDelegate = [&] { shownDuringAction.push_back(dialog.IsShown()); };
    options.cancelButtonDelegate = options.okButtonDelegate;
    dialog.Show("sure?", options);
    PressButton();
    EXPECT_EQ(shownDuringAction, std::vector<bool>{true});
    EXPECT_FALSE(dialog.IsShown());
}

TEST_P(DialogWindowPressTest, AnAbsentActionOnlyClosesAndAnAbsentTitleLeavesItsLabelEmpty)
{
    dialog.Show("first?", Recording("first"));
    Engine::LogCapture log;
    dialog.Show("bare", DialogWindowOptions{});
    EXPECT_EQ(Labels(), (std::vector<std::string>{"bare", "", ""}));
    PressButton();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, DialogWindowPressTest,
                         testing::Values(Press{"ok", {"second ok"}}, Press{"cancel", {"second cancel"}}),
                         [](const testing::TestParamInfo<Press>& info) { return std::string(info.param.button); });

TEST_F(DialogWindowTest, TheActionsStayAfterTheDialogClosesUntilTheNextShow)
{
    dialog.Show("sure?", Recording("kept"));
    Tap(okButton);
    // Pressed from code once the dialog is closed, as a caller may.
    dialog.OnPressCancelButton();
    dialog.OnPressOkButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept ok", "kept cancel", "kept ok"}));
    dialog.Show("other?", DialogWindowOptions{});
    dialog.OnPressOkButton();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(DialogWindowTest, AnActionThatAsksAFollowUpQuestionKeepsTheDialogUpWithIt)
{
    DialogWindowOptions first;
    // The running action replaces itself; what it holds must outlive that.
    first.okButtonDelegate = [this, tag = std::string("first ok, then asked")] {
        dialog.Show("really?", Recording("follow-up"));
        calls.push_back(tag);
    };
    dialog.Show("sure?", first);
    Tap(okButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"first ok, then asked"}));
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"really?", "follow-up yes", "follow-up no"}));
    Tap(okButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"first ok, then asked", "follow-up ok"}));
    EXPECT_FALSE(dialog.IsShown());
}

} // namespace
