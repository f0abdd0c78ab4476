/*
 * Keeps items in a singly linked chain whose head is the newest, so adding and taking touch the
 * head alone. Pushing 1, 2, 3 gives the chain 3, 2, 1, which is also the order of the text, the
 * array and iteration. The count is stored separately, so it has to change together with the
 * chain.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/DataStructures/Errors.h"
#include "framework/core/DataStructures/NodeChain.h"

namespace Tamlib::DataStructures {

// A last-in first-out stack of linked nodes.
template <class T>
class CustomStack {
 public:
  class Node {
   public:
    explicit Node(T item) : Item(std::move(item)) {}
    Node(T item, Node* next) : Item(std::move(item)), Next(next) {}
    T Item;
    Node* Next = nullptr;
  };

  CustomStack() = default;
  CustomStack(const CustomStack&) = delete;
  CustomStack& operator=(const CustomStack&) = delete;
  CustomStack(CustomStack&& other) noexcept { swap(other); }
  CustomStack& operator=(CustomStack&& other) noexcept {
    Clear();
    swap(other);
    return *this;
  }
  ~CustomStack() { Clear(); }

  int Count() const { return count; }

  void Push(T item) {
    top = new Node(std::move(item), top);
    ++count;
  }

  T Pop() {
    if (!top) throw InvalidOperationError("The stack is empty");
    Node* removed = top;
    T item = std::move(removed->Item);
    // The head moves on before the delete because the link to the next node is stored in the node
    // being removed.
    top = top->Next;
    delete removed;
    --count;
    return item;
  }

  const T& Peek() const {
    if (!top) throw InvalidOperationError("The stack is empty");
    return top->Item;
  }

  std::string ToString() const { return detail::chainText(top); }
  std::vector<T> ToArray() const { return detail::chainToArray(top, count); }
  void Clear() {
    detail::deleteChain(top);
    count = 0;
  }
  // New nodes with the same items, top first.
  CustomStack Clone() const {
    CustomStack copy;
    // Points at the link to fill next: first the copy's head, then the Next of the node just made.
    // Calling Push for each item would reverse the order.
    Node** link = &copy.top;
    for (Node* node = top; node; node = node->Next) {
      *link = new Node(node->Item);
      link = &(*link)->Next;
    }
    copy.count = count;
    return copy;
  }

  using Iterator = detail::NodeIterator<Node>;
  Iterator begin() const { return Iterator(top); }
  Iterator end() const { return Iterator(nullptr); }

 private:
  void swap(CustomStack& other) noexcept {
    std::swap(top, other.top);
    std::swap(count, other.count);
  }

  Node* top = nullptr;
  int count = 0;
};

}  // namespace Tamlib::DataStructures
