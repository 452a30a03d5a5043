#pragma once

// Every whole number the framework keeps in the preferences, checked before start-up.
class ZorvStoredValues {
public:
    // Throws platform::StoredValueError for the first value that is not a whole number; warns once for each
    // outside its range.
    static void CheckStored();
};
