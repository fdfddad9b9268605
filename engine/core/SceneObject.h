#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// A node of the scene: a name, a tag, an active flag, a Transform and an
// ordered list of components (in the order they were added; the Transform is
// always first). Scene objects are made and owned by a Scene.
class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }

    bool ActiveSelf() const { return activeSelf; }
    // True when this object and all its ancestors are active. Kept up to
    // date as flags and parents change, so asking costs nothing.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    // Activating an object whose components never ran their creation step
    // runs it now (after the scene has loaded), then OnEnable.
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform; }
    Scene& GetScene() const { return *scene; }

    // Adds a component of type T built from args. After the scene has loaded
    // its creation step runs at once if the object is active in the hierarchy.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes components");
        // Made on its own and owned as a Component: one kind of shared
        // control block serves every component type, where make_shared
        // would make one for each (with its own functions, table and type
        // name in the program).
        T* component = Make<T>(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    // The first component of type T (or derived from or implementing it).
    // The answer is kept until a component is added, so asking again for
    // the same type is a short search of the types asked for before.
    template <class T>
    T* GetComponent() const
    {
        return static_cast<T*>(const_cast<void*>(Matches<T>().first));
    }

    // Appends every component of type T, in component order.
    template <class T>
    void GetComponents(std::vector<T*>& out) const
    {
        const TypeMatches& matches = Matches<T>();
        if (matches.count <= 1) {
            if (matches.first != nullptr) {
                out.push_back(static_cast<T*>(const_cast<void*>(matches.first)));
            }
            return;
        }
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                out.push_back(match);
            }
        }
    }

    std::size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(std::size_t index) const { return *components.at(index); }

private:
    friend class Scene;
    friend class Transform;

    // What the components hold of one type: the first (as a T*) and how many.
    struct TypeMatches {
        const void* type;
        const void* first;
        std::size_t count;
    };
    template <class T>
    static constexpr const void* TypeKey()
    {
        return &typeKey<T>;
    }
    template <class T>
    static inline constexpr char typeKey = 0;

    template <class T>
    const TypeMatches& Matches() const
    {
        const void* type = TypeKey<T>();
        if (const TypeMatches* known = KnownMatches(type)) {
            return *known;
        }
        TypeMatches found{type, nullptr, 0};
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                if (found.first == nullptr) {
                    found.first = match;
                }
                ++found.count;
            }
        }
        return Remember(found);
    }
    // The type's entry, or nullptr; out of line, so that each type asked
    // for adds only its search of the components to the program.
    const TypeMatches* KnownMatches(const void* type) const;
    const TypeMatches& Remember(const TypeMatches& found) const;

    // Builds a component: one function for each type and set of argument
    // types, called from every place that adds it, rather than the type's
    // constructor (its fields' defaults, its references) inlined into each.
    template <class T, class... Args>
    [[gnu::noinline]] static T* Make(Args&&... args)
    {
        return new T(std::forward<Args>(args)...);
    }
    // Owns from now on a component made with new.
    void Attach(Component* made);
    // Runs the activation or deactivation steps if a change of parent or of
    // the active flag changed whether the object is active in the hierarchy.
    void OnHierarchyActivityMayHaveChanged(bool wasActiveInHierarchy);
    // Recomputes IsActiveInHierarchy from the flag and the parent, and that
    // of the descendants when it changed.
    void RefreshActiveInHierarchy();
    void MarkSubtreeDestroyed();

    Scene* scene;
    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    bool activeInHierarchy = true;
    Transform* transform = nullptr;
    std::vector<std::shared_ptr<Component>> components;
    // The types asked for so far; forgotten when a component is added.
    mutable std::vector<TypeMatches> matchesByType;
};

} // namespace Engine
