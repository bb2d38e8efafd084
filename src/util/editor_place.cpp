/*
 * Joins phrases that tell where a value stands; page and item go in unchecked, as given.
 */
#include "util/editor_place.hpp"

namespace harlox {

std::string page_item(std::int32_t page, std::int32_t item) {
  return "page " + std::to_string(page) + ", item " + std::to_string(item);
}

std::string no_page(std::string_view member) { return std::string(member) + ", which no page shows"; }

}  // namespace harlox
