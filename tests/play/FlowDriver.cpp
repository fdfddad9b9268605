#include "tests/play/FlowDriver.h"

#include "engine/core/Throw.h"
#include "tests/game/cube/model/CubeGeometry.h"

#include "game/cube/model/RotationArgument.h"
#include "game/cube/model/RotationVectorUtility.h"
#include "game/scene/TitleScreenBuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Probe.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace PlayTest {

namespace {

// A JSON string answer without its quotes (the texts here need no escapes).
std::string Unquoted(const std::string& json)
{
    if (json.size() >= 2 && json.front() == '"' && json.back() == '"') {
        return json.substr(1, json.size() - 2);
    }
    return json;
}

} // namespace

FlowDriver::FlowDriver(PlayDriver& play) : play(play), touch(play) {}

const Engine::SceneObject* FlowDriver::ActiveElement(std::string_view name)
{
    for (const Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
        if (object->Name() == name && object->IsActiveInHierarchy() &&
            object->GetComponent<Engine::RectTransform>() != nullptr) {
            return object;
        }
    }
    return nullptr;
}

Engine::Rect FlowDriver::ScreenRectOf(std::string_view name) const
{
    if (const Engine::SceneObject* element = ActiveElement(name)) {
        return element->GetComponent<Engine::RectTransform>()->ScreenRect();
    }
    ADD_FAILURE() << "no UI element " << name << " on the screen";
    return {};
}

glm::vec2 FlowDriver::CenterOf(std::string_view name) const { return ScreenRectOf(name).Center(); }

testing::AssertionResult FlowDriver::CoversTheScreen(std::string_view name)
{
    const Engine::SceneObject* cover = ActiveElement(name);
    if (cover == nullptr) {
        return testing::AssertionFailure() << "no UI element " << name << " is active";
    }
    const Engine::Rect rect = cover->GetComponent<Engine::RectTransform>()->ScreenRect();
    const glm::vec2 screen(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
    if (rect.min.x > 0.0f || rect.min.y > 0.0f || rect.Max().x < screen.x || rect.Max().y < screen.y) {
        return testing::AssertionFailure() << name << " spans (" << rect.min.x << ", " << rect.min.y << ") to ("
                                           << rect.Max().x << ", " << rect.Max().y << "), not the screen's (0, 0) to ("
                                           << screen.x << ", " << screen.y << ")";
    }
    // Half a pixel inside each corner: a rectangle holds its lower and left
    // edges only.
    const float inset = 0.5f;
    const glm::vec2 points[] = {{inset, inset},
                                {screen.x - inset, inset},
                                {inset, screen.y - inset},
                                {screen.x - inset, screen.y - inset},
                                screen * 0.5f};
    for (const glm::vec2 point : points) {
        const Engine::SceneObject* top = TopmostAt(point).Get();
        const Engine::Transform* node = top != nullptr ? &top->GetTransform() : nullptr;
        while (node != nullptr && node != &cover->GetTransform()) {
            node = node->Parent();
        }
        if (node == nullptr) {
            return testing::AssertionFailure() << "a tap at (" << point.x << ", " << point.y << ") finds "
                                               << (top != nullptr ? top->Name() : "no UI") << " on top, not " << name;
        }
    }
    return testing::AssertionSuccess();
}

Engine::Ref<Engine::SceneObject> FlowDriver::TopmostAt(glm::vec2 point)
{
    Engine::Input::PointerDown(0, point);
    play.Step();
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    const Engine::Graphic* top = events != nullptr ? events->PointerOverGraphic() : nullptr;
    const Engine::Ref<Engine::SceneObject> object = top != nullptr ? &top->GetSceneObject() : nullptr;
    Engine::Input::PointerUp(0, point);
    play.Step();
    return object;
}

void FlowDriver::TapAt(glm::vec2 point)
{
    Engine::Input::PointerDown(0, point);
    play.Step();
    Engine::Input::PointerUp(0, point);
    play.Step();
}

void FlowDriver::Tap(std::string_view name) { TapAt(CenterOf(name)); }

void FlowDriver::TapSliderEnd(bool right)
{
    const Engine::Rect slider = ScreenRectOf("ShuffleSlider");
    const float y = slider.Center().y;
    TapAt({right ? slider.Max().x - 0.5f : slider.min.x, y});
}

std::string FlowDriver::Label(std::string_view name) const
{
    return Unquoted(Engine::Probe::Query("label", name));
}

std::string FlowDriver::State() const { return Unquoted(Engine::Probe::Query("state")); }

bool FlowDriver::IsActive(std::string_view name) const
{
    for (const Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
        if (object->Name() == name && object->IsActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

std::uint64_t FlowDriver::StartGame(Glimmet::CubeType type, int shuffleCount)
{
    Tap(Glimmet::TitleScreenBuilder::SizeButtonName(type));
    TapSliderEnd(false);
    for (int count = 1; count < shuffleCount; ++count) {
        Tap("ShuffleIncrement");
    }
    Tap("StartButton");
    return Engine::Time::FrameCount();
}

std::vector<Drag> FlowDriver::DragsTurning(int n, Glimmet::RotationVector axis, int position)
{
    std::vector<Drag> drags;
    for (Glimmet::Face face : CubeGeometry::FACES) {
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                for (Glimmet::DragDirection direction : CubeGeometry::DIRECTIONS) {
                    if (Glimmet::RotationVectorUtility::GetAxis(face, direction) == axis &&
                        Glimmet::RotationArgument::SelectParameter(face, direction, x, y, n - 1 - x, n - 1 - y) ==
                            position) {
                        drags.push_back({face, x, y, direction});
                    }
                }
            }
        }
    }
    return drags;
}

std::optional<Drag> FlowDriver::VisibleUndoDrag() const
{
    const Glimmet::Cube& cube = play.SelectedCube();
    const std::string& move = cube.ShuffleList().back();
    const auto undo = static_cast<Glimmet::RotationVector>((move[0] - '0') ^ 1);
    std::optional<Drag> best;
    float bestLength = 0.0f;
    for (const Drag& drag : DragsTurning(cube.CubeSize(), undo, move[1] - '0')) {
        const Engine::Transform& sticker = touch.Sticker(drag.face, drag.x, drag.y);
        const glm::vec2 start = touch.ScreenPoint(sticker.Position());
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(Engine::Camera::Main()->ScreenPointToRay(start), hit) ||
            hit.transform != &sticker) {
            continue;
        }
        const glm::vec3 end = sticker.Position() + TouchDriver::DragVector(sticker, drag.direction) * cube.BlockSpace();
        const float length = glm::length(touch.ScreenPoint(end) - start);
        if (length > bestLength) {
            best = drag;
            bestLength = length;
        }
    }
    return best;
}

void FlowDriver::UndoLastScrambleMove()
{
    const std::optional<Drag> drag = VisibleUndoDrag();
    if (!drag) {
        Engine::Throw(std::logic_error("no sticker in view undoes the scramble"));
    }
    // TouchDriver::Drag's moves, without waiting for the controller to be
    // idle again: after the solving turn it stays locked.
    const Engine::Transform& sticker = touch.Sticker(drag->face, drag->x, drag->y);
    const glm::vec3 start = sticker.Position();
    const glm::vec3 end = start + TouchDriver::DragVector(sticker, drag->direction) *
                                      (TouchDriver::DRAG_LENGTH * play.SelectedCube().BlockSpace());
    touch.Press(touch.ScreenPoint(start));
    play.Step();
    touch.MoveTo(touch.ScreenPoint(end), 3);
    touch.Lift();
    play.Step();
}

std::uint64_t FlowDriver::StepUntilCompletePanel(int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (play.Objects().panelComplete->IsShown()) {
            return Engine::Time::FrameCount();
        }
        play.Step();
    }
    ADD_FAILURE() << "the completion panel did not show within " << maxFrames << " frames";
    return Engine::Time::FrameCount();
}

} // namespace PlayTest
