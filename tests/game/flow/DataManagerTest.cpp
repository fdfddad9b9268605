#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/flow/DataManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

using Engine::LogCapture;
using Engine::Scene;
using Engine::SceneObject;
using Glimmet::CubeType;
using Glimmet::DataManager;

TEST(DataManagerTest, SetShuffleCountClampsToTheAcceptedRange)
{
    struct Case {
        int requested;
        int stored;
    };
    const Case cases[] = {
        {0, 1}, {-5, 1}, {INT_MIN, 1}, {1, 1}, {2, 2}, {100, 100}, {199, 199}, {200, 200}, {201, 200}, {INT_MAX, 200},
    };
    Scene scene;
    DataManager& settings = scene.CreateObject("settings").AddComponent<DataManager>();
    for (const Case& c : cases) {
        settings.SetShuffleCount(c.requested);
        EXPECT_EQ(settings.ShuffleCount(), c.stored) << "requested " << c.requested;
    }
}

TEST(DataManagerTest, TheCreationStepSetsTheLaunchValuesAndTheFrameRate)
{
    Engine::Time::SetTargetFrameRate(0);
    Scene scene;
    DataManager& settings = scene.CreateObject("settings").AddComponent<DataManager>(DataManager::SceneValues{
        .cubeType = CubeType::Cube3X3X3,
        .cameraDistance = {5.0f, 6.0f, 7.0f},
        .cameraDistanceInGame = {8.0f, 9.0f, 10.0f},
        .longPressThreshold = 1.5f,
    });
    EXPECT_FALSE(settings.IsSoundOn()) << "before the creation step";
    EXPECT_EQ(settings.ShuffleCount(), 0) << "before the creation step";

    scene.Load();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_TRUE(settings.IsSoundOn());
    EXPECT_EQ(settings.ShuffleCount(), 100) << "the launch shuffle count";
    EXPECT_EQ(settings.CubeType(), CubeType::Cube3X3X3);
    EXPECT_EQ(settings.RotationCount(), 0);
    EXPECT_EQ(settings.ClearTime(), 0.0f);
    EXPECT_EQ(settings.CameraDistance(), (DataManager::CameraDistances{5.0f, 6.0f, 7.0f}));
    EXPECT_EQ(settings.CameraDistanceInGame(), (DataManager::CameraDistances{8.0f, 9.0f, 10.0f}));
    EXPECT_EQ(settings.LongPressThreshold(), 1.5f);
}

TEST(DataManagerTest, SceneValuesDefaultToTheSmallestCubeAndATwoSecondPress)
{
    Scene scene;
    const DataManager& settings = scene.CreateObject("settings").AddComponent<DataManager>();
    EXPECT_EQ(settings.CubeType(), CubeType::Cube2X2X2);
    EXPECT_EQ(settings.LongPressThreshold(), 2.0f);
}

// Reads the settings in its own creation step, which runs before theirs.
class EarlyReader : public Engine::Behaviour {
public:
    std::optional<bool> soundSeen;
    std::optional<int> shuffleCountSeen;

protected:
    void Awake() override
    {
        const DataManager* settings = DataManager::Instance();
        soundSeen = settings->IsSoundOn();
        shuffleCountSeen = settings->ShuffleCount();
    }
};

TEST(DataManagerTest, AComponentCreatedEarlierSeesThePreCreationValues)
{
    Scene scene;
    EarlyReader& reader = scene.CreateObject("reader").AddComponent<EarlyReader>();
    scene.CreateObject("settings").AddComponent<DataManager>();
    scene.Load();
    EXPECT_EQ(reader.soundSeen, false);
    EXPECT_EQ(reader.shuffleCountSeen, 0);
    EXPECT_TRUE(DataManager::Instance()->IsSoundOn());
}

TEST(DataManagerTest, TheSettingsAreReachedThroughInstanceAndNamedWhenMissing)
{
    LogCapture log;
    Scene scene;
    scene.Load();
    EXPECT_EQ(DataManager::Instance(), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              (std::vector<std::string>{"An instance of Glimmet.DataManager is needed in the scene, but there is none."}));

    DataManager& settings = scene.CreateObject("settings").AddComponent<DataManager>();
    EXPECT_EQ(DataManager::Instance(), &settings);
}

} // namespace
