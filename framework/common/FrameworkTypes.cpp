/*
 * Converts start and end kinds to their names, and a raw number to a tracking answer.
 */
#include "framework/common/FrameworkTypes.h"

std::string ToString(StartType t) {
    switch (t) {
    case StartType::First:
        return "First";
    case StartType::Retry:
        return "Retry";
    case StartType::Continue:
        return "Continue";
    }
    // Reached only by a number cast to the enum that no enumerator has; 7 reads "7".
    return std::to_string(static_cast<int>(t));
}

std::string ToString(EndType t) {
    switch (t) {
    case EndType::Success:
        return "Success";
    case EndType::Fail:
        return "Fail";
    case EndType::Quit:
        return "Quit";
    case EndType::Skip:
        return "Skip";
    }
    return std::to_string(static_cast<int>(t));
}

AppTrackingResult AppTrackingResultOf(int number) {
    // Authorized is the upper bound and so must stay the highest enumerator: 3 passes, 4 becomes
    // NotDetermined.
    if (number < 0 || number > static_cast<int>(AppTrackingResult::Authorized))
        return AppTrackingResult::NotDetermined;
    return static_cast<AppTrackingResult>(number);
}
