#include "game/cafe/scene/CafeSceneTuning.h"

#include "game/config/AssetDatabase.h"

namespace Content::Scripts::Cafe::Scene {

void CafeSceneTuning::Read(Config::ConfigReader& r) {
    SO::ReadVector3(r, "CameraOffset", CameraOffset);
    SO::ReadVector3(r, "CameraAngles", CameraAngles);
    r.Read("FieldOfView", FieldOfView, Config::Range<float>{10.0f, 120.0f});
    r.ReadOr("BlendTime", BlendTime, 1.0f, Config::Range<float>{0.0f, 10.0f});
    r.Read("PlayerSpeed", PlayerSpeed, Config::Range<float>{0.1f, 50.0f});
    r.Read("PlayerRotationSpeed", PlayerRotationSpeed, Config::Range<float>{0.1f, 100.0f});
    r.Read("PlayerCapacity", PlayerCapacity, Config::Range<int>{1, 50});
    r.Read("CarriedItem", CarriedItem);
    r.Read("MoneyItem", MoneyItem);
    r.Read("MoneyPileConfig", MoneyPileConfig);
    r.Read("ReceiveAnimation", ReceiveAnimation);
    r.Read("DispenseAnimation", DispenseAnimation);
    r.Read("PurchaseAnimation", PurchaseAnimation);
    r.Read("MarkerPanel", MarkerPanel);
}

}  // namespace Content::Scripts::Cafe::Scene
