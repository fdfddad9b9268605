// Every text the game reads from outside, chosen by the first byte:
//   0  an object name as the touch controller and the cube read it (drag
//      directions, face colliders)
//   1  a command line (the rest split at NUL bytes into arguments) through
//      the game's and the platform's checked parsers
//   2  an inspection query (the second byte picks it) with the rest as its
//      argument, on the real game scene run headless
// Nothing may crash; a parser may refuse only with std::invalid_argument;
// whatever a query answers is JSON; what a parser accepts is in range.
#include "game/app/GameArguments.h"
#include "game/app/GameEventLog.h"
#include "game/app/GameQueries.h"
#include "game/cube/model/CPUtility.h"
#include "game/cube/model/RotationArgument.h"
#include "game/cube/model/RotationVectorUtility.h"
#include "game/input/RotateController.h"
#include "game/scene/GameSceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/platform/Probe.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "texts fuzzer: %s\n", what);
        std::abort();
    }
}

// ---- JSON, strictly (RFC 8259): what the page's JSON.parse takes ----

class JsonCheck {
public:
    explicit JsonCheck(std::string_view json) : text(json) {}

    bool Valid()
    {
        Space();
        if (!Value(0)) {
            return false;
        }
        Space();
        return at == text.size();
    }

private:
    bool Value(int depth)
    {
        if (depth > 64 || at >= text.size()) {
            return false;
        }
        switch (text[at]) {
        case '{':
            return Members(depth);
        case '[':
            return Elements(depth);
        case '"':
            return String();
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return Number();
        }
    }

    bool Members(int depth)
    {
        ++at;
        Space();
        if (Take('}')) {
            return true;
        }
        do {
            Space();
            if (at >= text.size() || text[at] != '"' || !String()) {
                return false;
            }
            Space();
            if (!Take(':')) {
                return false;
            }
            Space();
            if (!Value(depth + 1)) {
                return false;
            }
            Space();
        } while (Take(','));
        return Take('}');
    }

    bool Elements(int depth)
    {
        ++at;
        Space();
        if (Take(']')) {
            return true;
        }
        do {
            Space();
            if (!Value(depth + 1)) {
                return false;
            }
            Space();
        } while (Take(','));
        return Take(']');
    }

    bool String()
    {
        ++at;
        while (at < text.size()) {
            const auto c = static_cast<unsigned char>(text[at++]);
            if (c == '"') {
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                if (at >= text.size()) {
                    return false;
                }
                const char escaped = text[at++];
                if (escaped == 'u') {
                    for (int i = 0; i < 4; ++i) {
                        if (at >= text.size() || !IsHex(text[at++])) {
                            return false;
                        }
                    }
                } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                    return false;
                }
            }
        }
        return false;
    }

    bool Number()
    {
        Take('-');
        if (Take('0')) {
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) {
            return false;
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) {
                Take('-');
            }
            return Digits();
        }
        return true;
    }

    bool Digits()
    {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        return at > start;
    }

    bool Word(std::string_view word)
    {
        if (text.substr(at, word.size()) != word) {
            return false;
        }
        at += word.size();
        return true;
    }

    bool Take(char c)
    {
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }

    void Space()
    {
        while (at < text.size() && std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos) {
            ++at;
        }
    }

    static bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    std::string_view text;
    std::size_t at = 0;
};

// ---- object names ----

void Names(std::string_view name)
{
    using Glimmet::DragDirection;
    using Glimmet::RotateController;
    const DragDirection direction = RotateController::DirectionOfName(name);
    if (direction != DragDirection::None) {
        const auto index = static_cast<std::size_t>(direction);
        Require(index < RotateController::DIRECTION_NAMES.size(), "a direction outside the four");
        Require(name == RotateController::DIRECTION_NAMES.substr(index, 1),
                "a drag direction read from a name that is not that direction's");
    }

    int face = 0;
    int x = 0;
    int y = 0;
    try {
        face = static_cast<int>(Glimmet::CPUtility::GetFace(name));
        x = Glimmet::CPUtility::GetPositionX(name);
        y = Glimmet::CPUtility::GetPositionY(name);
    } catch (const std::invalid_argument&) {
        return; // not a face collider's name
    }
    Require(face >= 0 && face <= 5 && x >= 0 && x <= 9 && y >= 0 && y <= 9, "a face or sticker out of range");
    // What a drag over this collider turns, on each cube it fits.
    for (int size = 2; size <= 4; ++size) {
        if (x >= size || y >= size) {
            continue;
        }
        for (int d = 0; d < 4; ++d) {
            const auto drag = static_cast<DragDirection>(d);
            const auto f = static_cast<Glimmet::Face>(face);
            Glimmet::RotationVectorUtility::GetAxis(f, drag);
            const int layer = Glimmet::RotationArgument::SelectParameter(f, drag, x, y, size - 1 - x, size - 1 - y);
            Require(layer >= 0 && layer < size, "a drag turns a layer the cube does not have");
        }
    }
}

// ---- command lines ----

void CommandLine(std::string_view text)
{
    std::vector<std::string_view> arguments;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    Glimmet::GameArguments game;
    try {
        game = Glimmet::GameArguments::Parse(arguments);
    } catch (const std::invalid_argument&) {
        return;
    }
    const auto cube = static_cast<int>(game.scene.cubeType);
    Require(cube >= 0 && cube <= 2, "--cube out of range");
    Require(game.shuffleCount >= 0 && game.shuffleCount <= 200, "--shuffle out of range");
    Require(game.platform.size() <= arguments.size(), "more platform arguments than given");
    const std::vector<std::string_view> platform(game.platform.begin(), game.platform.end());
    try {
        const Engine::AppOptions options = Engine::AppOptions::Parse(platform);
        Require(options.frames >= 0, "--frames below zero");
        Require(!options.size || (options.size->x > 0 && options.size->y > 0), "--size not positive");
        Require(!(options.headless && options.offscreen), "--headless with --offscreen");
    } catch (const std::invalid_argument&) {
    }
}

// ---- inspection queries ----

// The real game scene, headless, a few frames in: built once, then only
// read (the probe changes nothing).
struct LiveGame {
    LiveGame()
    {
        Glimmet::GameSceneOptions options;
        options.debugLog = false;
        Glimmet::GameSceneBuilder(options).Build(scene);
        scene.CreateObject("GameEventLog").AddComponent<Glimmet::GameEventLog>();
        Glimmet::GameQueries::Register();
        app = std::make_unique<Engine::HeadlessApp>(scene);
        app->StepFrames(5);
    }
    Engine::Scene scene;
    std::unique_ptr<Engine::HeadlessApp> app;
};

constexpr std::array<std::string_view, 18> QUERIES{
    "frameCount", "splashFinished", "screen", "objectPoint", "uiRect", "touches",
    "label",      "labelShown",     "state",  "stickers",    "scramble", "hit",
    "dragTurn",   "turning",        "touchMode", "camera",   "settings", "events",
};

void Queries(std::uint8_t selector, std::string_view argument)
{
    static LiveGame game;
    const std::string_view name = QUERIES[selector % QUERIES.size()];
    const std::string answer = Engine::Probe::Query(name, argument);
    Require(JsonCheck(answer).Valid(), "a query answered something that is not JSON");
    Require(answer.find("unknown query") == std::string::npos, "a query of the list is not registered");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    Engine::Logger::Default().SetEnabled(false);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        Names(rest);
        break;
    case 1:
        CommandLine(rest);
        break;
    default:
        if (!rest.empty()) {
            Queries(static_cast<std::uint8_t>(rest[0]), rest.substr(1));
        }
        break;
    }
    return 0;
}
