#pragma once

#include "game/framework/gui/SplashBlocker.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// The blocker that keeps touches off the UI while the start-up splash shows
// (values in FurnitureValues):
//
//   SplashCanvas     a canvas of its own, built after every other one, so it
//                    is drawn over them and hit first
//     SplashBlocker  an invisible full-screen image that takes every touch,
//                    and Orvane::GUI::SplashBlocker, which removes the object
//                    SPLASH_BLOCK_DELAY seconds after the splash has finished
//
// Build it last; returns the blocker.
class SplashBlockerBuilder {
public:
    static constexpr const char* CANVAS_NAME = "SplashCanvas";
    static constexpr const char* BLOCKER_NAME = "SplashBlocker";

    SplashBlockerBuilder() = delete;

    static Orvane::GUI::SplashBlocker& Build(Engine::Scene& scene);
};

} // namespace Glimmet
