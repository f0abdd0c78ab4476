/*
 * Splits text into owned strings, so the pieces outlive the view they came from. Each overload
 * moves a position past the delimiter it found and adds the remainder at the end; empty text
 * therefore gives one empty piece.
 */
#include "framework/core/SystemHelper.h"

namespace Tamlib {

std::vector<std::string> SystemHelper::fsplit(std::string_view text, char delimiter) {
  return fsplit(text, std::string_view(&delimiter, 1));
}

std::vector<std::string> SystemHelper::fsplit(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  std::size_t position = 0;
  if (!delimiter.empty()) {
    for (std::size_t at = text.find(delimiter); at != std::string_view::npos;
         at = text.find(delimiter, position)) {
      pieces.emplace_back(text.substr(position, at - position));
      position = at + delimiter.size();
    }
  }
  pieces.emplace_back(text.substr(position));
  return pieces;
}

std::vector<std::string> SystemHelper::fsplit(std::string_view text,
                                              std::span<const std::string> delimiters) {
  std::vector<std::string> pieces;
  std::size_t position = 0;
  for (;;) {
    std::size_t at = std::string_view::npos;
    std::size_t length = 0;
    for (const std::string& delimiter : delimiters) {
      // An empty delimiter would match at the current position with length 0, and the loop would
      // never advance.
      if (delimiter.empty()) continue;
      // List order wins over position: "a,b;c" with ";" before "," is cut at the semicolon first,
      // and no comma follows it, so the pieces are "a,b" and "c".
      at = text.find(delimiter, position);
      if (at != std::string_view::npos) {
        length = delimiter.size();
        break;
      }
    }
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(position, at - position));
    position = at + length;
  }
  pieces.emplace_back(text.substr(position));
  return pieces;
}

}  // namespace Tamlib
