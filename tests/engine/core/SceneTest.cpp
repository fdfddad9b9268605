#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::Scene;
using Engine::SceneObject;

class Marker : public Engine::Behaviour {};
class OtherMarker : public Engine::Behaviour {};

TEST(SceneTest, ChildLookupByNameAndIndex)
{
    Scene scene;
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& first = scene.CreateObject("First", &root);
    SceneObject& second = scene.CreateObject("Second", &root);

    EXPECT_EQ(root.GetTransform().ChildCount(), 2u);
    EXPECT_EQ(&root.GetTransform().GetChild(1), &second.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("First"), &first.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("Missing"), nullptr);
    EXPECT_THROW(root.GetTransform().GetChild(2), std::out_of_range);
}

TEST(SceneTest, DestroyedChildrenLeaveTheirParentAndTheObjectList)
{
    Scene scene;
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = scene.CreateObject("Child", &root);
    scene.Load();
    scene.Destroy(child);
    EXPECT_EQ(root.GetTransform().ChildCount(), 0u);
    EXPECT_EQ(scene.Objects(), std::vector<SceneObject*>{&root});
}

TEST(SceneTest, ReparentingIntoItsOwnSubtreeIsRefused)
{
    Scene scene;
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = scene.CreateObject("Child", &root);
    EXPECT_THROW(root.GetTransform().SetParent(&child.GetTransform()), std::invalid_argument);
    EXPECT_THROW(root.GetTransform().SetParent(&root.GetTransform()), std::invalid_argument);
    EXPECT_EQ(child.GetTransform().Parent(), &root.GetTransform());

    Scene otherScene;
    SceneObject& stranger = otherScene.CreateObject("Stranger");
    EXPECT_THROW(stranger.GetTransform().SetParent(&root.GetTransform()), std::invalid_argument);
}

TEST(SceneTest, FindObjectOfTypeSeesOnlyObjectsActiveInTheHierarchy)
{
    Scene scene;
    SceneObject& hiddenParent = scene.CreateObject("HiddenParent");
    Marker& hidden = scene.CreateObject("Hidden", &hiddenParent).AddComponent<Marker>();
    hiddenParent.SetActive(false);
    Marker& visible = scene.CreateObject("Visible").AddComponent<Marker>();
    scene.Load();

    EXPECT_EQ(scene.FindObjectOfType<Marker>(), &visible);
    EXPECT_EQ(scene.FindObjectOfType<OtherMarker>(), nullptr);
    hiddenParent.SetActive(true);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), &hidden) << "creation order decides";
    scene.Destroy(hiddenParent);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), &visible);
}

TEST(SceneTest, FindObjectsWithTagReturnsActiveTaggedObjectsInCreationOrder)
{
    Scene scene;
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B");
    SceneObject& c = scene.CreateObject("C");
    for (SceneObject* object : {&a, &b, &c}) {
        object->SetTag("FaceNumber");
    }
    b.SetActive(false);
    EXPECT_EQ(scene.FindObjectsWithTag("FaceNumber"), (std::vector<SceneObject*>{&a, &c}));
    EXPECT_TRUE(scene.FindObjectsWithTag("Other").empty());
}

TEST(SceneTest, CurrentIsTheLoadedSceneWhileItExists)
{
    {
        Scene scene;
        EXPECT_NE(Scene::Current(), &scene);
        scene.Load();
        EXPECT_EQ(Scene::Current(), &scene);
        EXPECT_THROW(scene.Load(), std::logic_error);
    }
    EXPECT_EQ(Scene::Current(), nullptr);
}

TEST(SceneTest, ComponentsKeepTheOrderTheyWereAddedInAfterTheTransform)
{
    Scene scene;
    SceneObject& object = scene.CreateObject("Object");
    Marker& first = object.AddComponent<Marker>();
    OtherMarker& second = object.AddComponent<OtherMarker>();
    ASSERT_EQ(object.ComponentCount(), 3u);
    EXPECT_EQ(&object.ComponentAt(0), &object.GetTransform());
    EXPECT_EQ(&object.ComponentAt(1), &first);
    EXPECT_EQ(&object.ComponentAt(2), &second);
    EXPECT_THROW(object.AddComponent<Engine::Transform>(), std::logic_error);
}

TEST(SceneTest, ActiveInTheHierarchyFollowsFlagsAndParentsAllTheWayDown)
{
    Scene scene;
    SceneObject& top = scene.CreateObject("Top");
    SceneObject& middle = scene.CreateObject("Middle", &top);
    SceneObject& leaf = scene.CreateObject("Leaf", &middle);
    SceneObject& elsewhere = scene.CreateObject("Elsewhere");

    top.SetActive(false);
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    middle.SetActive(false);
    top.SetActive(true);
    EXPECT_FALSE(leaf.IsActiveInHierarchy()) << "its parent is still off";
    middle.GetTransform().SetParent(nullptr);
    middle.SetActive(true);
    EXPECT_TRUE(leaf.IsActiveInHierarchy());

    elsewhere.SetActive(false);
    middle.GetTransform().SetParent(&elsewhere.GetTransform());
    EXPECT_FALSE(leaf.IsActiveInHierarchy()) << "moved under an inactive object";
    leaf.GetTransform().SetParent(&top.GetTransform());
    EXPECT_TRUE(leaf.IsActiveInHierarchy()) << "moved back under an active one";
    EXPECT_FALSE(middle.IsActiveInHierarchy());
}

TEST(SceneTest, GetComponentSeesComponentsAddedAfterItWasAsked)
{
    Scene scene;
    SceneObject& object = scene.CreateObject("Object");
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    std::vector<Engine::Behaviour*> behaviours;
    object.GetComponents(behaviours);
    EXPECT_TRUE(behaviours.empty());

    OtherMarker& other = object.AddComponent<OtherMarker>();
    Marker& marker = object.AddComponent<Marker>();
    Marker& second = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);
    EXPECT_EQ(object.GetComponent<Engine::Behaviour>(), &other);
    object.GetComponents(behaviours);
    EXPECT_EQ(behaviours, (std::vector<Engine::Behaviour*>{&other, &marker, &second}));
}

} // namespace
