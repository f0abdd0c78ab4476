/*
 * Stores items in a chain of heap nodes with pointers to both ends and a count. Adding at either
 * end takes constant time, while work at an index walks from the front. The three fields must
 * change together: last is null exactly when the list is empty, and the last node's Next is null.
 * Index checks happen in the public methods, before nodeAt walks.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/DataStructures/Errors.h"
#include "framework/core/DataStructures/NodeChain.h"

namespace Tamlib::DataStructures {

// A singly linked list that owns its nodes. Positions are reached by walking from the first
// node. The indexer's error text is "Invalid index " (no colon), the other operations'
// "Invalid index: ".
template <class T>
class CustomLinkedList {
 public:
  // Callers reach nodes through First() and Last(). The list deletes them, so such a pointer is
  // valid until its node is removed or the list is cleared.
  class Node {
   public:
    explicit Node(T item) : Item(std::move(item)) {}
    // Links the new node as the Next of `previous`.
    Node(T item, Node* previous) : Item(std::move(item)) { previous->Next = this; }
    T Item;
    Node* Next = nullptr;
  };

  CustomLinkedList() = default;
  // A copy would share the nodes, and both destructors would delete them.
  CustomLinkedList(const CustomLinkedList&) = delete;
  CustomLinkedList& operator=(const CustomLinkedList&) = delete;
  ~CustomLinkedList() { Clear(); }

  int Count() const { return count; }
  bool IsReadOnly() const { return false; }

  T& operator[](int index) {
    if (index < 0 || index >= count) throw std::out_of_range("Invalid index " + std::to_string(index));
    // Each access walks index steps, so use the iterators to visit the whole list.
    return nodeAt(index)->Item;
  }

  void Add(T item) { AddLast(std::move(item)); }
  void AddLast(T item) {
    if (!last) {
      first = last = new Node(std::move(item));
    } else {
      // The constructor links the old last node to the new one before last is reassigned.
      last = new Node(std::move(item), last);
    }
    ++count;
  }
  void AddFirst(T item) {
    Node* node = new Node(std::move(item));
    node->Next = first;
    first = node;
    // In an empty list the new node is both ends.
    if (!last) last = node;
    ++count;
  }

  void Insert(int index, T item) {
    // The index must be that of a present element, so Count() is refused and an empty list takes
    // no insert; use Add to append.
    checkIndex(index);
    if (index == 0) {
      AddFirst(std::move(item));
      return;
    }
    Node* previous = nodeAt(index - 1);
    Node* node = new Node(std::move(item));
    node->Next = previous->Next;
    previous->Next = node;
    if (previous == last) last = node;
    ++count;
  }

  void RemoveAt(int index) {
    checkIndex(index);
    if (index == 0) {
      // The ends have their own paths because first or last must move; a middle removal leaves
      // both alone.
      RemoveFirst();
    } else if (index == count - 1) {
      RemoveLast();
    } else {
      Node* previous = nodeAt(index - 1);
      Node* removed = previous->Next;
      previous->Next = removed->Next;
      delete removed;
      --count;
    }
  }

  void RemoveFirst() {
    // With one node both ends must be reset, which Clear does; on an empty list this changes
    // nothing.
    if (count < 2) {
      Clear();
      return;
    }
    Node* removed = first;
    first = first->Next;
    delete removed;
    --count;
  }
  void RemoveLast() {
    if (count < 2) {
      Clear();
      return;
    }
    // Nodes have no link back, so the new last node is found by walking from the front.
    Node* newLast = nodeAt(count - 2);
    delete newLast->Next;
    newLast->Next = nullptr;
    last = newLast;
    --count;
  }

  int IndexOf(const T& item) const {
    int index = 0;
    for (Node* node = first; node; node = node->Next, ++index)
      if (node->Item == item) return index;
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) != -1; }
  bool Remove(const T& item) {
    int index = IndexOf(item);
    if (index == -1) return false;
    RemoveAt(index);
    return true;
  }

  void Clear() {
    detail::deleteChain(first);
    // AddLast tests last to recognise an empty list.
    last = nullptr;
    count = 0;
  }

  void CopyTo(std::vector<T>* array, int arrayIndex) const {
    if (!array) throw ArgumentNullError("array", "array is null");
    long long length = static_cast<long long>(array->size());
    // The last slot written must exist: 3 items fit an array of 5 from index 2 (2 + 3 - 1 = 4) but
    // not from 3. The sum is made in long long so it cannot overflow int. An index equal to the
    // length is refused even when the list is empty.
    if (arrayIndex < 0 || arrayIndex >= length || static_cast<long long>(arrayIndex) + count - 1 >= length)
      throw std::out_of_range(detail::invalidIndex(arrayIndex));
    std::size_t at = static_cast<std::size_t>(arrayIndex);
    for (Node* node = first; node; node = node->Next) (*array)[at++] = node->Item;
  }

  // Null when the list is empty, as is Last().
  Node* First() const { return first; }
  Node* Last() const { return last; }

  using Iterator = detail::NodeIterator<Node>;
  Iterator begin() const { return Iterator(first); }
  Iterator end() const { return Iterator(nullptr); }

 private:
  void checkIndex(int index) const {
    if (index < 0 || index >= count) throw std::out_of_range(detail::invalidIndex(index));
  }
  // Needs 0 <= index < count; beyond that the walk would follow a null pointer.
  Node* nodeAt(int index) const {
    Node* node = first;
    for (int i = 0; i < index; ++i) node = node->Next;
    return node;
  }

  Node* first = nullptr;
  Node* last = nullptr;
  int count = 0;
};

}  // namespace Tamlib::DataStructures
