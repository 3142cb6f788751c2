#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/property_bag.h"

namespace tarvolin::forms {

// Lists in saved settings: texts one a line ("关机\n重启"), numbers between commas ("2100,9000").
// A missing key is an empty list; a number that does not read raises error 13.
std::vector<std::wstring> ReadTextList(const PropertyBag& settings, std::wstring_view key);
std::vector<double> ReadNumberList(const PropertyBag& settings, std::wstring_view key);

} // namespace tarvolin::forms
