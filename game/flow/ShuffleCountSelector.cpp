#include "game/flow/ShuffleCountSelector.h"

#include "game/flow/CounterText.h"
#include "game/flow/DataManager.h"
#include "game/framework/Broadcast.h"
#include "game/framework/events/IUIElementTouchHandler.h"

#include <cmath>

namespace Glimmet {

namespace {

// Truncated toward zero. Values beyond the count's range are cut to just
// past it first, so the cast is always defined; the settings clamp anyway.
int TruncatedCount(float value)
{
    if (std::isnan(value)) {
        return DataManager::SHUFFLE_COUNT_MIN;
    }
    const float limit = static_cast<float>(DataManager::SHUFFLE_COUNT_MAX + 1);
    return static_cast<int>(std::trunc(std::fmax(std::fmin(value, limit), -limit)));
}

} // namespace

void ShuffleCountSelector::Awake()
{
    sliderShuffleCount->OnValueChanged().AddListener(*this,
                                                     [this](float value) { OnValueChangedShuffleCountSlider(value); });
    incShuffleCountButton->OnClick().AddListener(*this, [this] { OnPressIncrementShuffleCountButton(); });
    decShuffleCountButton->OnClick().AddListener(*this, [this] { OnPressDecrementShuffleCountButton(); });
}

void ShuffleCountSelector::RefreshView()
{
    RefreshShuffleCountLabel();
    RefreshShuffleCountSlider();
}

void ShuffleCountSelector::RefreshShuffleCountLabel()
{
    labelShuffleCount->SetText(CounterText::ShuffleCount(DataManager::Instance()->ShuffleCount()));
}

void ShuffleCountSelector::RefreshShuffleCountSlider()
{
    // A different value is reported back to OnValueChangedShuffleCountSlider,
    // which stores the same count again.
    sliderShuffleCount->SetValue(static_cast<float>(DataManager::Instance()->ShuffleCount()));
}

void ShuffleCountSelector::OnValueChangedShuffleCountSlider(float value)
{
    DataManager::Instance()->SetShuffleCount(TruncatedCount(value));
    RefreshShuffleCountLabel();
}

void ShuffleCountSelector::OnPressIncrementShuffleCountButton() { StepShuffleCount(1); }

void ShuffleCountSelector::OnPressDecrementShuffleCountButton() { StepShuffleCount(-1); }

void ShuffleCountSelector::StepShuffleCount(int step)
{
    Orvane::Broadcast(&Orvane::IUIElementTouchHandler::OnUIElementTouch, Orvane::UIElementTouchType::Ok);
    DataManager& data = *DataManager::Instance();
    data.SetShuffleCount(data.ShuffleCount() + step);
    RefreshShuffleCountLabel();
    RefreshShuffleCountSlider();
}

} // namespace Glimmet
