#include "game/ui/PanelPager.h"

#include <algorithm>
#include <cstddef>

namespace Glimmet {

void PanelPager::Awake()
{
    nextButton->OnClick().AddListener(*this, [this] { OnPressNextPageButton(); });
    prevButton->OnClick().AddListener(*this, [this] { OnPressPrevPageButton(); });
    pageSelected = 0;
}

void PanelPager::ShowPage(int page)
{
    pageSelected = page;
    ShowSelectedPage(page);
    RefreshPageIndicator(pageSelected);
}

// Both steps compare before they count, so no page number overflows.
void PanelPager::OnPressNextPageButton() { ShowPage(pageSelected >= LastPage() ? 0 : pageSelected + 1); }

void PanelPager::OnPressPrevPageButton() { ShowPage(pageSelected <= 0 ? LastPage() : pageSelected - 1); }

void PanelPager::ShowSelectedPage(int page)
{
    for (std::size_t n = 0; n < pages.size(); ++n) {
        if (Engine::SceneObject* object = pages[n].Get()) {
            object->SetActive(static_cast<int>(n) == page);
        }
    }
}

void PanelPager::RefreshPageIndicator(int page)
{
    for (std::size_t n = 0; n < indicators.size(); ++n) {
        if (Engine::Image* indicator = indicators[n].Get()) {
            indicator->SetColor(static_cast<int>(n) == page ? colorLit : colorUnlit);
        }
    }
}

int PanelPager::LastPage() const { return std::max(static_cast<int>(pages.size()) - 1, 0); }

} // namespace Glimmet
