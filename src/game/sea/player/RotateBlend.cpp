/*
 * Reads the four lean poses from config, all under one angle range.
 */
#include "game/sea/player/RotateBlend.h"

#include "game/config/ConfigReader.h"
#include "game/config/VectorFields.h"

namespace Content::Scripts::Sea::Player {

namespace {
// Half a turn either way already reaches every orientation about an axis.
constexpr Config::Range<float> Angle{-180.0f, 180.0f};  // degrees
}

void RotateBlend::Read(Config::ConfigReader& r) {
    Config::ReadVector(r, "LeftHor", LeftHor, Angle);
    Config::ReadVector(r, "RightHor", RightHor, Angle);
    Config::ReadVector(r, "UpVer", UpVer, Angle);
    Config::ReadVector(r, "DonwVer", DonwVer, Angle);
}

}  // namespace Content::Scripts::Sea::Player
