#pragma once

#include "tests/support/CatalogueRecorder.h"

#include "game/framework/gui/DialogWindow.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstddef>

#include <string>
#include <vector>

// A scene still being built, for panels whose references must be set before
// it loads: a canvas on a 1080 x 1920 screen, an event system and a
// recorder of every event. Layers are full-screen objects (a panel's holder
// and content); each button gets a cell of its own, so no two overlap, and
// is pressed the way a finger does, through the event system.
class PanelScene : public testing::Test {
protected:
    PanelScene()
    {
        Engine::Input::Reset();
        Engine::Screen::SetSize(1080, 1920);
        canvasObject.AddComponent<Engine::RectTransform>();
    }
    ~PanelScene() override
    {
        Engine::Input::Reset();
        Engine::Screen::SetSize(1080, 1920);
    }

    // A full-screen object under parent (the canvas by default).
    Engine::SceneObject& Layer(const std::string& name, Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject& object = scene.CreateObject(name, parent != nullptr ? parent : &canvasObject);
        Stretch(object.AddComponent<Engine::RectTransform>());
        return object;
    }

    // A button in a cell of its own, under a layer (or the canvas).
    Engine::Button& AddButton(const std::string& name, Engine::SceneObject* layer = nullptr)
    {
        Engine::SceneObject& object = scene.CreateObject(name, layer != nullptr ? layer : &canvasObject);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetPivot(glm::vec2(0.0f));
        rect.SetAnchoredPosition({CELL * static_cast<float>(nextCell % 10), CELL * static_cast<float>(nextCell / 10)});
        rect.SetSizeDelta(glm::vec2(CELL * 0.8f));
        ++nextCell;
        return AddButtonGraphics(object);
    }

    // A full-screen button (a panel's covered button): beneath whatever is
    // added to its layer after it.
    Engine::Button& AddCoverButton(const std::string& name, Engine::SceneObject& layer)
    {
        return AddButtonGraphics(Layer(name, &layer));
    }

    // A label outside the canvas's hit tests.
    Engine::Text& AddLabel(const std::string& name, Engine::SceneObject& parent)
    {
        auto& text = scene.CreateObject(name, &parent).AddComponent<Engine::Text>();
        text.SetRaycastTarget(false);
        return text;
    }

    // The scene's dialog: a holder with the component, its content with the
    // message, the two buttons and their labels.
    Orvane::GUI::DialogWindow& AddDialog()
    {
        Engine::SceneObject& holder = Layer("Dialog");
        Engine::SceneObject& content = Layer("DialogContent", &holder);
        auto& dialog = holder.AddComponent<Orvane::GUI::DialogWindow>();
        dialog.dialog = &content;
        dialog.labelMessage = &AddLabel("Message", content);
        dialog.cancelButton = &AddButton("Cancel", &content);
        dialog.cancelButtonLabel = &AddLabel("CancelLabel", content);
        dialog.okButton = &AddButton("Ok", &content);
        dialog.okButtonLabel = &AddLabel("OkLabel", content);
        return dialog;
    }

    // The indices of the active objects of a list (pages, hint entries).
    static std::vector<int> ActiveIndices(const std::vector<Engine::Ref<Engine::SceneObject>>& objects)
    {
        std::vector<int> active;
        for (std::size_t n = 0; n < objects.size(); ++n) {
            if (objects[n]->ActiveSelf()) {
                active.push_back(static_cast<int>(n));
            }
        }
        return active;
    }

    // A tap in the middle of the button, as a finger makes it.
    void Tap(const Engine::Button& button)
    {
        const glm::vec2 point = button.GetRectTransform()->ScreenRect().Center();
        Engine::Input::PointerDown(0, point);
        Frame();
        Engine::Input::PointerUp(0, point);
        Frame();
        Frame(); // the ended touch is gone
    }

    Engine::Scene scene;
    Engine::SceneObject& canvasObject = scene.CreateObject("Canvas");
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Engine::CanvasScaler& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    Engine::EventSystem& events = scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    TestSupport::CatalogueRecorder& recorder =
        scene.CreateObject("Recorder").AddComponent<TestSupport::CatalogueRecorder>();

private:
    static constexpr float CELL = 100.0f;

    static void Stretch(Engine::RectTransform& rect)
    {
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        rect.SetSizeDelta(glm::vec2(0.0f));
        rect.SetAnchoredPosition(glm::vec2(0.0f));
    }

    static Engine::Button& AddButtonGraphics(Engine::SceneObject& object)
    {
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }

    void Frame()
    {
        Engine::Input::BeginFrame();
        events.Process();
    }

    int nextCell = 0;
};
