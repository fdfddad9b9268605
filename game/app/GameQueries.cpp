#include "game/app/GameQueries.h"

#include "game/cube/model/CPUtility.h"
#include "game/cube/model/RotationArgument.h"
#include "game/cube/model/RotationVectorUtility.h"
#include "game/cube/play/Cube.h"
#include "game/cube/play/CubeHandler.h"
#include "game/flow/DataManager.h"
#include "game/flow/SceneGame.h"
#include "game/flow/SceneTitle.h"
#include "game/framework/SceneController.h"
#include "game/input/RotateController.h"

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Probe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace Glimmet {

namespace {

constexpr std::string_view COLOR_LETTERS = "WOYRBG";

std::string Quoted(std::string_view text) { return Engine::Probe::Quoted(text); }

// The selected size's cube controller, whether or not it is shown.
const Cube* SelectedCube()
{
    Engine::Scene* scene = Engine::Scene::Current();
    const CubeHandler* handler = scene != nullptr ? scene->FindObjectOfType<CubeHandler>() : nullptr;
    const DataManager* data = scene != nullptr ? scene->FindObjectOfType<DataManager>() : nullptr;
    if (handler == nullptr || data == nullptr) {
        return nullptr;
    }
    return handler->cubes.at(static_cast<std::size_t>(data->CubeType())).Get();
}

std::string State(std::string_view)
{
    Engine::Scene* scene = Engine::Scene::Current();
    const auto* controller = scene != nullptr ? scene->FindObjectOfType<Orvane::Scenes::SceneController>() : nullptr;
    const Orvane::Scenes::ISceneState* state = controller != nullptr ? controller->CurrentState() : nullptr;
    if (state != nullptr && state == scene->FindObjectOfType<SceneTitle>()) {
        return Quoted("title");
    }
    if (state != nullptr && state == scene->FindObjectOfType<SceneGame>()) {
        return Quoted("game");
    }
    return "null";
}

std::string Label(std::string_view name)
{
    Engine::Scene* scene = Engine::Scene::Current();
    if (scene == nullptr) {
        return "null";
    }
    const Engine::Text* found = nullptr;
    for (const Engine::SceneObject* object : scene->Objects()) {
        const auto* text = object->Name() == name ? object->GetComponent<Engine::Text>() : nullptr;
        if (text == nullptr) {
            continue;
        }
        if (object->IsActiveInHierarchy()) {
            return Quoted(text->GetText());
        }
        found = found != nullptr ? found : text;
    }
    return found != nullptr ? Quoted(found->GetText()) : "null";
}

std::string Stickers(std::string_view)
{
    const Cube* cube = SelectedCube();
    if (cube == nullptr) {
        return "null";
    }
    const ColorBuffer& buffer = cube->GetColorBuffer();
    const int n = buffer.CubeSize();
    std::string letters;
    for (int face = 0; face < ColorBuffer::NumberOfFaces; ++face) {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const int color = buffer(face, x, y);
                letters += color >= 0 && color < static_cast<int>(COLOR_LETTERS.size())
                               ? COLOR_LETTERS[static_cast<std::size_t>(color)]
                               : '?';
            }
        }
    }
    return Quoted(letters);
}

std::string Scramble(std::string_view)
{
    const Cube* cube = SelectedCube();
    if (cube == nullptr) {
        return "null";
    }
    std::string out = "[";
    for (const std::string& move : cube->ShuffleList()) {
        out += (out.size() > 1 ? "," : "") + Quoted(move);
    }
    return out + "]";
}

std::string Hit(std::string_view argument)
{
    float x = 0.0f;
    float y = 0.0f;
    const std::string text(argument);
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr || std::sscanf(text.c_str(), "%f,%f", &x, &y) != 2) {
        return "null";
    }
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay({x, y}), hit) || hit.transform == nullptr) {
        return "null";
    }
    return Quoted(hit.transform->GetSceneObject().Name());
}

std::string DragTurn(std::string_view argument)
{
    const std::size_t blank = argument.find(' ');
    const Cube* cube = SelectedCube();
    if (cube == nullptr || blank == std::string_view::npos || blank + 2 != argument.size()) {
        return "null";
    }
    const std::string_view name = argument.substr(0, blank);
    const DragDirection direction = RotateController::DirectionOfName(argument.substr(blank + 1));
    if (direction == DragDirection::None) {
        return "null";
    }
    try {
        const Face face = CPUtility::GetFace(name);
        const int x = CPUtility::GetPositionX(name);
        const int y = CPUtility::GetPositionY(name);
        const int n = cube->CubeSize();
        if (x >= n || y >= n) {
            return "null";
        }
        const RotationVector axis = RotationVectorUtility::GetAxis(face, direction);
        const int position = RotationArgument::SelectParameter(face, direction, x, y, n - 1 - x, n - 1 - y);
        return Quoted(std::to_string(static_cast<int>(axis)) + std::to_string(position));
    } catch (const std::exception&) {
        return "null"; // not a face collider's name
    }
}

} // namespace

void GameQueries::Register()
{
    Engine::Probe::AddQuery("state", State);
    Engine::Probe::AddQuery("label", Label);
    Engine::Probe::AddQuery("stickers", Stickers);
    Engine::Probe::AddQuery("scramble", Scramble);
    Engine::Probe::AddQuery("hit", Hit);
    Engine::Probe::AddQuery("dragTurn", DragTurn);
}

} // namespace Glimmet
