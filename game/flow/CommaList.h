#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The remote comma lists of numbers. A list that breaks the data model loses only its bad entries, each
// reported once as a warning naming the list.
class CommaList {
public:
    // Decimal integers between commas; blank and non-numeric pieces are dropped. An empty text is an empty list.
    static std::vector<int> Parse(const std::string& text, const std::string& what);
    // The entries that index a container of `size` elements, in order.
    static std::vector<int> Within(const std::vector<int>& indexes, std::size_t size, const std::string& what);
    // Ascending, without duplicates.
    static std::vector<int> SortedUnique(std::vector<int> values);
};
