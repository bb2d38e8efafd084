// Where the editor shows a word of the case, as messages name it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace harlox {

// Where the editor shows a value: "page P, item I".
std::string page_item(std::int32_t page, std::int32_t item);
// Where a word no page of the editor shows is: "MEMBER, which no page shows".
std::string no_page(std::string_view member);

}  // namespace harlox
