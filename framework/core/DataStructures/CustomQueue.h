/*
 * Keeps items in arrival order in a singly linked chain, adding at the back and removing at the
 * front, so neither operation walks the chain. Both end pointers are null exactly when the queue
 * is empty, and the count is kept beside them. Text, array, deletion and iteration go through the
 * shared chain helpers, which start at the front node and follow the links.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/DataStructures/Errors.h"
#include "framework/core/DataStructures/NodeChain.h"

namespace Tamlib::DataStructures {

// A first-in first-out queue of linked nodes.
template <class T>
class CustomQueue {
 public:
  class Node {
   public:
    explicit Node(T item) : Item(std::move(item)) {}
    Node(T item, Node* previous) : Item(std::move(item)) { previous->Next = this; }
    T Item;
    Node* Next = nullptr;
  };

  CustomQueue() = default;
  CustomQueue(const CustomQueue&) = delete;
  CustomQueue& operator=(const CustomQueue&) = delete;
  // The member initialisers make this queue empty first, so the swap leaves the source empty and
  // still usable.
  CustomQueue(CustomQueue&& other) noexcept { swap(other); }
  CustomQueue& operator=(CustomQueue&& other) noexcept {
    Clear();
    swap(other);
    return *this;
  }
  ~CustomQueue() { Clear(); }

  int Count() const { return count; }

  void Enqueue(T item) {
    if (!back) {
      front = back = new Node(std::move(item));
    } else {
      back = new Node(std::move(item), back);
    }
    ++count;
  }

  T Dequeue() {
    if (!front) throw InvalidOperationError("The queue is empty");
    Node* removed = front;
    T item = std::move(removed->Item);
    front = front->Next;
    // Taking the last node must reset the back pointer too; otherwise the next Enqueue would link
    // its node behind a deleted one.
    if (!front) back = nullptr;
    delete removed;
    --count;
    return item;
  }

  const T& Peek() const {
    if (!front) throw InvalidOperationError("The queue is empty");
    return front->Item;
  }

  std::string ToString() const { return detail::chainText(front); }
  std::vector<T> ToArray() const { return detail::chainToArray(front, count); }
  void Clear() {
    detail::deleteChain(front);
    back = nullptr;
    count = 0;
  }
  CustomQueue Clone() const {
    CustomQueue copy;
    for (Node* node = front; node; node = node->Next) copy.Enqueue(node->Item);
    return copy;
  }

  using Iterator = detail::NodeIterator<Node>;
  Iterator begin() const { return Iterator(front); }
  Iterator end() const { return Iterator(nullptr); }

 private:
  void swap(CustomQueue& other) noexcept {
    std::swap(front, other.front);
    std::swap(back, other.back);
    std::swap(count, other.count);
  }

  Node* front = nullptr;
  Node* back = nullptr;
  int count = 0;
};

}  // namespace Tamlib::DataStructures
