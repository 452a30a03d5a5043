#pragma once

#include <any>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

// Report parameters: text keys to values of any of the kinds reports carry (text, bool, integers, floats).
using ParameterMap = std::map<std::string, std::any>;

// The runtime's text form of a parameter value ("True", "1.5", ...); a value of another kind reads empty.
std::string ParameterToText(const std::any& value);
// The values as they are, for back-ends that take JSON; a value of another kind becomes null.
nlohmann::json ParametersToJson(const ParameterMap& parameters);
