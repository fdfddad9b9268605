#include "game/flow/CubeRadioGroup.h"

#include "game/flow/DataManager.h"
#include "game/framework/Broadcast.h"
#include "game/framework/events/ICubeChangeHandler.h"

namespace Glimmet {

void CubeRadioGroup::Awake()
{
    for (std::size_t i = 0; i < cubeRadioButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        cubeRadioButtons[i]->OnClickDelegate = [this, self = Engine::Ref<CubeRadioGroup>(this), index] {
            if (self) {
                OnCubeRadioButtonClick(index);
            }
        };
    }
}

void CubeRadioGroup::Start()
{
    cubeRadioButtons.at(static_cast<std::size_t>(DataManager::Instance()->CubeType()))->SetIsOn(true);
}

void CubeRadioGroup::OnCubeRadioButtonClick(int index)
{
    for (std::size_t i = 0; i < cubeRadioButtons.size(); ++i) {
        if (static_cast<int>(i) != index) {
            cubeRadioButtons[i]->SetIsOn(false);
        }
    }
    const auto type = static_cast<CubeType>(index);
    DataManager::Instance()->SetCubeType(type);
    Orvane::Broadcast(&Orvane::ICubeChangeHandler::OnCubeChange, type);
}

} // namespace Glimmet
