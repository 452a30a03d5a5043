#pragma once

#include <string>
#include <utility>
#include <vector>

// Validation messages by key (a type name), keys and messages in the order they were added.
class ValidationResult {
public:
    std::vector<std::pair<std::string, std::vector<std::string>>> Errors;

    void AddError(const std::string& name, const std::string& message);
    bool IsValid() const { return Errors.empty(); }
};
