#include "game/frame/save/InitialSaveData.h"

#include "engine/core/Log.h"
#include "game/frame/save/SaveDocument.h"

#include <fstream>
#include <sstream>

namespace Content::Scripts::Save {

std::filesystem::path InitialSaveData::DefaultFile() {
    return std::filesystem::path(REEF_SOURCE_ASSETS) / "config" / "InitialSaveData.json";
}

std::shared_ptr<InitialSaveData> InitialSaveData::LoadFromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Log::Error("Initial save data {}: the file cannot be opened", file.string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto data = std::make_shared<InitialSaveData>();
    const SaveReadReport report = SaveDocument::Read(*data, text.str());
    if (!report.parsed) {
        Engine::Log::Error("Initial save data {}: {}", file.string(), report.error);
        return nullptr;
    }
    if (!report.unreadable.empty()) {
        std::string what;
        for (const auto& u : report.unreadable) what += (what.empty() ? "" : ", ") + u;
        Engine::Log::Error("Initial save data {}: {}", file.string(), what);
        return nullptr;
    }
    return data;
}

}  // namespace Content::Scripts::Save
