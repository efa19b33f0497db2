#pragma once

#include <string>
#include <string_view>

/// The signature of a request, which all three APIs work out alike but for the salt.
namespace pomari::server::signer {

/// The query's name=value pairs with escaped values, sorted by name. Only the first pair of a name counts.
std::string OrderedPairs(std::string_view query);
/// 32 upper-case hexadecimal digits.
std::string Sign(std::string_view address, std::string_view salt);

}  // namespace pomari::server::signer
