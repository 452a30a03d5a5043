#pragma once

#include <string>

// Kind of level start passed from the game through the facade to analytics.
enum class StartType { First = 0, Retry = 1, Continue = 2 };
// Kind of level end.
enum class EndType { Success = 0, Fail = 1, Quit = 2, Skip = 3 };
// The platform's tracking-permission answer.
enum class AppTrackingResult { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
// The answer with that number; NotDetermined for a number no answer has.
AppTrackingResult AppTrackingResultOf(int number);

std::string ToString(StartType t);
std::string ToString(EndType t);
