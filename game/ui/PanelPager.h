#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Glimmet {

// Turns the pages of a book: exactly the selected page is active and
// indicator n is lit (colorLit) exactly when page n is selected, the others
// unlit; the counts of pages and indicators need not match. The next and
// previous buttons wrap: next from the last page goes to page 0, previous
// from page 0 to the last page; with one page (or none) both stay on 0.
//
// Creation selects page 0 without touching the pages; the first page change
// shows one. ShowPage takes any number: one outside the pages deactivates
// them all and lights only an indicator of that number, if there is one,
// and next and previous count on from it (next from beyond the last page
// wraps to 0, previous from below 0 to the last page).
class PanelPager : public Engine::Behaviour {
public:
    // Set by the scene description before it loads.
    std::vector<Engine::Ref<Engine::SceneObject>> pages;
    std::vector<Engine::Ref<Engine::Image>> indicators;
    glm::vec4 colorLit{1.0f};
    glm::vec4 colorUnlit{1.0f};
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> prevButton;

    void ShowPage(int page);
    int PageSelected() const { return pageSelected; }

protected:
    void Awake() override;

private:
    void OnPressNextPageButton();
    void OnPressPrevPageButton();
    void ShowSelectedPage(int page);
    void RefreshPageIndicator(int page);
    // The highest page number; 0 also when there are no pages.
    int LastPage() const;

    int pageSelected = 0;
};

} // namespace Glimmet
