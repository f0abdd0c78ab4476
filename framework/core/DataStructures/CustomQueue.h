#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/DataStructures/Errors.h"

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
    if (!front) back = nullptr;
    delete removed;
    --count;
    return item;
  }

  const T& Peek() const {
    if (!front) throw InvalidOperationError("The queue is empty");
    return front->Item;
  }

  std::string ToString() const {
    std::string text;
    for (Node* node = front; node; node = node->Next) text += detail::textOf(node->Item);
    return text;
  }
  std::vector<T> ToArray() const {
    std::vector<T> items;
    items.reserve(static_cast<std::size_t>(count));
    for (Node* node = front; node; node = node->Next) items.push_back(node->Item);
    return items;
  }
  void Clear() {
    while (front) {
      Node* next = front->Next;
      delete front;
      front = next;
    }
    back = nullptr;
    count = 0;
  }
  CustomQueue Clone() const {
    CustomQueue copy;
    for (Node* node = front; node; node = node->Next) copy.Enqueue(node->Item);
    return copy;
  }

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    explicit Iterator(Node* node) : m_node(node) {}
    T& operator*() const { return m_node->Item; }
    Iterator& operator++() {
      m_node = m_node->Next;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    Node* m_node;
  };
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
