#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/DataStructures/Errors.h"

// What the linked collections share about a chain of nodes joined by `Next`, each holding
// an `Item`.
namespace Tamlib::DataStructures::detail {

// Walks a chain from a node to its end.
template <class Node>
class NodeIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = decltype(Node::Item);
  using difference_type = std::ptrdiff_t;
  explicit NodeIterator(Node* node) : m_node(node) {}
  value_type& operator*() const { return m_node->Item; }
  NodeIterator& operator++() {
    m_node = m_node->Next;
    return *this;
  }
  bool operator==(const NodeIterator&) const = default;

 private:
  Node* m_node;
};

// The items' texts joined, first to last.
template <class Node>
std::string chainText(const Node* node) {
  std::string text;
  for (; node; node = node->Next) text += textOf(node->Item);
  return text;
}

// Copies of the items, first to last.
template <class Node>
auto chainToArray(const Node* node, int count) {
  std::vector<decltype(Node::Item)> items;
  items.reserve(static_cast<std::size_t>(count));
  for (; node; node = node->Next) items.push_back(node->Item);
  return items;
}

// Deletes every node from `head` on and leaves `head` null.
template <class Node>
void deleteChain(Node*& head) {
  while (head) {
    Node* next = head->Next;
    delete head;
    head = next;
  }
}

}  // namespace Tamlib::DataStructures::detail
