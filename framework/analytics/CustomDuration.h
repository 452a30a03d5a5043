#pragma once

#include <string>

// One open level timer.
class CustomDuration {
public:
    CustomDuration(int levelIndex, std::string levelId) : levelIndex(levelIndex), levelId(std::move(levelId)) {}

    int levelIndex;
    std::string levelId;
    float duration = 0;

    float Duration() const { return duration; }
    bool IsEqual(int index, const std::string& id) const { return levelIndex == index && levelId == id; }
    // Adds the frame's scaled time.
    void Tick();
};
