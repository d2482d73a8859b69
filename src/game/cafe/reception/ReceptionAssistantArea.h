#pragma once

#include "engine/core/Object.h"
#include "game/cafe/area/BaseArea.h"

namespace Content::Scripts::Cafe::Area {

class ReceptionArea;

// Bought once: from then on its reception seats visitors by itself.
class ReceptionAssistantArea : public BaseArea {
public:
    // Scene data.
    void SetReception(ReceptionArea* value) { reception = value; }

    void Init(const AreaData& data) override;
    void Activate() override;
    void InitPurchased();

    ReceptionArea* Reception() const { return reception.Get(); }

private:
    Engine::Ref<ReceptionArea> reception;
};

}  // namespace Content::Scripts::Cafe::Area
