#pragma once

namespace Content::Scripts::Services {

// The sea level chosen at a pier. Not saved: 0 after every start, kept across scene changes.
class LevelSelectorService {
public:
    int LevelSelectIndex() const { return lvlSelectIndex; }
    void SetLevelIndex(int index) { lvlSelectIndex = index; }

private:
    int lvlSelectIndex = 0;
};

}  // namespace Content::Scripts::Services
