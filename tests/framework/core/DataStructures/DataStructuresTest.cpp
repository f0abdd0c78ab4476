/*
 * Checks the containers of Tamlib::DataStructures: list, linked list, queue, stack, hash table,
 * heap and a dictionary with a second key. Besides contents and order, the tests fix the growth
 * steps, the exception types and the exact message texts, so rewording a message breaks them.
 * errorOf turns a thrown error into its message and itemsOf turns a container into a vector, which
 * keeps most checks to one comparison. The last test uses the dictionary from two threads at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/DataStructures/CustomLinkedList.h"
#include "framework/core/DataStructures/CustomList.h"
#include "framework/core/DataStructures/CustomQueue.h"
#include "framework/core/DataStructures/CustomStack.h"
#include "framework/core/DataStructures/HashTable.h"
#include "framework/core/DataStructures/MinHeap.h"
#include "framework/core/DataStructures/MultiKeyDictionary.h"

namespace {

using namespace Tamlib::DataStructures;

// Catches only the given Error type. Another exception passes through and fails the test, and a
// call that does not throw yields a text that matches no expected message.
template <class Error, class Call>
std::string errorOf(Call call) {
  try {
    call();
  } catch (const Error& error) {
    return error.what();
  }
  return "(no error)";
}

// Goes through the container's own iteration, so that is tested along with the contents.
template <class List>
std::vector<std::string> itemsOf(const List& list) {
  std::vector<std::string> items;
  for (const auto& item : list) items.push_back(item);
  return items;
}

TEST(CustomListTest, GrowsByDoublingAndClearGoesBackToFour) {
  CustomList<int> list;
  EXPECT_EQ(list.Capacity(), 4);
  for (int i = 0; i < 4; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 4);
  // The fifth item finds the array of four full and doubles it.
  list.Add(4);
  EXPECT_EQ(list.Capacity(), 8);
  EXPECT_EQ(list.Count(), 5);
  list.RemoveAt(0);
  EXPECT_EQ(list.Capacity(), 8) << "removing keeps the array";
  // The later items move down one place to close the gap.
  EXPECT_EQ(list[0], 1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 4);
  EXPECT_THROW(CustomList<int>(0), std::invalid_argument);
}

TEST(CustomListTest, InsertRemoveAndSearch) {
  CustomList<std::string> list;
  for (const char* item : {"a", "b", "c"}) list.Add(item);
  list.Insert(1, "x");
  EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"a", "x", "b", "c"}));
  EXPECT_EQ(list.IndexOf("b"), 2);
  EXPECT_FALSE(list.Remove("zz"));
  EXPECT_EQ(list.Count(), 4);
  EXPECT_TRUE(list.Remove("x"));
  EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(list.Contains("c"));
  EXPECT_EQ(list.IndexOf("x"), -1);
}

TEST(CustomListTest, IndexErrorsNameTheIndex) {
  CustomList<int> empty;
  CustomList<int> three;
  for (int i : {1, 2, 3}) three.Add(i);
  std::vector<int> small(2), none;
  // Insert takes only indexes below Count, so index 0 fails on an empty list and appending is left
  // to Add. CopyTo needs a start inside the target and room for every item: even an empty list
  // cannot be copied to index 0 of an empty vector, and three items do not fit into two places. In
  // each case the message names the start index.
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message;
  } cases[] = {
      {"insert into empty", [&] { empty.Insert(0, 1); }, "Invalid index: 0"},
      {"insert at count", [&] { three.Insert(3, 1); }, "Invalid index: 3"},
      {"read past end", [&] { (void)three[3]; }, "Invalid index: 3"},
      {"read negative", [&] { (void)three[-1]; }, "Invalid index: -1"},
      {"remove past end", [&] { three.RemoveAt(5); }, "Invalid index: 5"},
      {"copy empty into empty", [&] { empty.CopyTo(&none, 0); }, "Invalid index: 0"},
      {"copy too long", [&] { three.CopyTo(&small, 0); }, "Invalid index: 0"},
      {"copy start past end", [&] { empty.CopyTo(&small, 2); }, "Invalid index: 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf<std::out_of_range>(c.call), c.message) << c.what;
  EXPECT_EQ(errorOf<ArgumentNullError>([&] { three.CopyTo(nullptr, 0); }), "array is null");
  std::vector<int> target(5, 0);
  // Starting at 2, three items just fill the five places, and the ones in front stay as they were.
  three.CopyTo(&target, 2);
  EXPECT_EQ(target, (std::vector<int>{0, 0, 1, 2, 3}));
}

TEST(CustomLinkedListTest, PositionsAndEnds) {
  CustomLinkedList<std::string> list;
  list.RemoveFirst();
  list.RemoveLast();
  EXPECT_EQ(list.Count(), 0) << "removing from an empty list leaves it empty";
  list.Add("b");
  list.AddFirst("a");
  list.AddLast("d");
  list.Insert(2, "c");
  EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"a", "b", "c", "d"}));
  // Removes the tail node, so the list has to make "c" its last one, or the next Add would attach
  // to a node no longer in the list.
  list.RemoveAt(3);
  list.Add("e");
  EXPECT_EQ(list.Last()->Item, "e") << "the last node moved with RemoveAt";
  EXPECT_TRUE(list.Remove("b"));
  EXPECT_FALSE(list.Remove("b"));
  list[0] = "A";
  EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"A", "c", "e"}));
  list.RemoveLast();
  list.RemoveFirst();
  // Taking out the only remaining node must clear both ends, not just the first.
  list.RemoveFirst();
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
}

TEST(CustomLinkedListTest, IndexerAndOperationsUseDifferentTexts) {
  CustomLinkedList<int> list;
  for (int i : {1, 2, 3}) list.Add(i);
  EXPECT_EQ(errorOf<std::out_of_range>([&] { (void)list[5]; }), "Invalid index 5");
  // Count is not a valid insert position here either, as in CustomList.
  EXPECT_EQ(errorOf<std::out_of_range>([&] { list.Insert(3, 0); }), "Invalid index: 3");
  EXPECT_EQ(errorOf<std::out_of_range>([&] { list.RemoveAt(-1); }), "Invalid index: -1");
  std::vector<int> target(3);
  list.CopyTo(&target, 0);
  EXPECT_EQ(target, (std::vector<int>{1, 2, 3}));
}

TEST(CustomQueueStackTest, OrderTextsClonesAndEmptyErrors) {
  CustomQueue<std::shared_ptr<std::string>> queue;
  for (const char* item : {"a", "b", "c"}) queue.Enqueue(std::make_shared<std::string>(item));
  queue.Enqueue(nullptr);
  EXPECT_EQ(queue.ToString(), "abc") << "an absent item adds nothing";
  CustomQueue<std::shared_ptr<std::string>> copy = queue.Clone();
  EXPECT_EQ(*queue.Dequeue(), "a");
  // The null item counts although it prints nothing, so the clone holds four and keeps its front
  // when the original is dequeued.
  EXPECT_EQ(copy.Count(), 4);
  EXPECT_EQ(*copy.Peek(), "a");

  CustomQueue<int> emptyQueue;
  EXPECT_EQ(errorOf<InvalidOperationError>([&] { emptyQueue.Dequeue(); }), "The queue is empty");
  EXPECT_EQ(errorOf<InvalidOperationError>([&] { emptyQueue.Peek(); }), "The queue is empty");
  emptyQueue.Enqueue(1);
  emptyQueue.Dequeue();
  emptyQueue.Enqueue(2);
  EXPECT_EQ(emptyQueue.ToArray(), std::vector<int>{2}) << "an emptied queue takes items again";

  CustomStack<int> stack;
  for (int i : {1, 2, 3}) stack.Push(i);
  // The text and the array both run from the top of the stack down.
  EXPECT_EQ(stack.ToString(), "321");
  CustomStack<int> stackCopy = stack.Clone();
  EXPECT_EQ(stack.Pop(), 3);
  // Pushing the items again in top-first order would reverse the clone, so this checks that Clone
  // keeps the order.
  EXPECT_EQ(stackCopy.ToArray(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(stackCopy.Count(), 3);
  stack.Clear();
  EXPECT_EQ(errorOf<InvalidOperationError>([&] { stack.Pop(); }), "The stack is empty");
  EXPECT_EQ(errorOf<InvalidOperationError>([&] { stack.Peek(); }), "The stack is empty");
}

TEST(HashTableTest, ResizesOnTheThirteenthAddAndKeepsEveryPair) {
  HashTable<int, std::string> table;
  // Multiples of 16 collide in a table of 16 slots, so the pairs share one slot and lookups have
  // to tell them apart by key.
  for (int i = 0; i < 12; ++i) table.Add(i * 16, std::to_string(i));  // all in slot 0
  EXPECT_EQ(table.Capacity(), 16);
  table.Add(5, "five");
  // Twelve pairs, three quarters of 16, still fit, and the thirteenth doubles the table.
  EXPECT_EQ(table.Capacity(), 32);
  EXPECT_EQ(table.Count(), 13);
  // With 32 slots the odd multiples of 16 belong in slot 16 and the even ones in slot 0, so
  // growing must place every pair anew for Find to reach it.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(table.Find(i * 16), std::to_string(i));
  EXPECT_EQ(table.Keys().size(), 13u);
  table.Add(5, "FIVE");
  EXPECT_EQ(table.Count(), 13) << "adding a present key replaces its value";
  EXPECT_EQ(table[5], "FIVE");
}

TEST(HashTableTest, SlotsAndMissingKeys) {
  HashTable<int, int> table;
  // The sign does not matter: 35 % 16 = 3 for both keys, so negative keys get a valid slot too.
  EXPECT_EQ(table.GetIndex(-35), 3);
  EXPECT_EQ(table.GetIndex(35), 3);
  EXPECT_EQ(table.GetIndex(16), 0);
  // The two texts differ by a word, "not" for reading and "no" for writing.
  EXPECT_EQ(errorOf<KeyNotFoundError>([&] { table.Find(1); }), "There is not pair with such a key");
  EXPECT_EQ(errorOf<KeyNotFoundError>([&] { table.SetValue(1, 2); }), "There is no pair with such a key");
  EXPECT_EQ(table.Count(), 0) << "a write never adds";
  // Starts at 7 to show that a miss overwrites the output with a default value.
  int value = 7;
  EXPECT_FALSE(table.TryGetValue(1, value));
  EXPECT_EQ(value, 0);
  table.Add(1, 10);
  table.SetValue(1, 11);
  EXPECT_TRUE(table.TryGetValue(1, value));
  EXPECT_EQ(value, 11);
  table.forEach([](KeyValuePair<int, int>& pair) { pair.Value = 12; });
  EXPECT_EQ(table.Find(1), 12) << "the enumerated pairs are the table's own";
  EXPECT_TRUE(table.Remove(1));
  EXPECT_FALSE(table.Remove(1));
  EXPECT_FALSE(table.ContainsKey(1));

  // Needs a pointer key, since an int key can never be null.
  HashTable<std::shared_ptr<int>, int> pointers;
  EXPECT_EQ(errorOf<ArgumentNullError>([&] { pointers.Add(nullptr, 1); }), "The key can't have a null value");
  EXPECT_EQ((KeyValuePair<int, std::string>(1, "a").ToString()), "[1, a]");
}

TEST(MinHeapTest, PopsInOrderAndRemovesAnywhere) {
  MinHeap<int> heap;
  for (int i : {5, 3, 8, 1, 9, 2}) heap.Push(i);  // grows past 4
  heap.Remove(8);
  // Removing an item the heap does not hold changes nothing and does not throw.
  heap.Remove(42);
  EXPECT_FALSE(heap.Contains(8));
  std::vector<int> popped;
  while (heap.Count() > 0) popped.push_back(heap.Pop());
  EXPECT_EQ(popped, (std::vector<int>{1, 2, 3, 5, 9}));
  EXPECT_EQ(errorOf<InvalidOperationError>([&] { heap.Pop(); }), "The heap is empty");
  EXPECT_EQ(errorOf<InvalidOperationError>([&] { heap.Peek(); }), "The heap is empty");

  MinHeap<int, std::greater<int>> maxHeap;
  for (int i : {5, 3, 8, 1}) maxHeap.Push(i);
  EXPECT_EQ(maxHeap.Peek(), 8) << "the comparer decides the order";
  maxHeap.Remove(8);
  EXPECT_EQ(maxHeap.Pop(), 5);
}

TEST(MinHeapTest, RemovalOfAMiddleItemCanSiftUp) {
  // [1, 10, 2, 11, 12, 3, 4]: removing 11 moves 4 below 10, which must rise.
  MinHeap<int> heap;
  for (int i : {1, 10, 2, 11, 12, 3, 4}) heap.Push(i);
  // The 4 lands at index 3, whose parent at index 1 is 10. Swapping them gives [1, 4, 2, 10, 12,
  // 3]; moving items only downwards would leave the heap out of order.
  heap.Remove(11);
  std::vector<int> popped;
  while (heap.Count() > 0) popped.push_back(heap.Pop());
  EXPECT_EQ(popped, (std::vector<int>{1, 2, 3, 4, 10, 12}));
}

TEST(MultiKeyDictionaryTest, SubKeysFollowAssociateAndRemove) {
  MultiKeyDictionary<int, std::string, std::string> map;
  map.Add(1, "A", "v");
  EXPECT_EQ(map["A"], "v");
  EXPECT_EQ(map.atPrimary(1), "v");
  // A primary key has one sub key at a time, so "B" replaces "A" and the old name stops resolving.
  map.Associate("B", 1);
  EXPECT_EQ(errorOf<KeyNotFoundError>([&] { (void)map["A"]; }), "sub key not found: A");
  EXPECT_EQ(map["B"], "v");
  map.Remove(1);
  EXPECT_EQ(errorOf<KeyNotFoundError>([&] { (void)map["B"]; }), "sub key not found: B");
  EXPECT_EQ(errorOf<KeyNotFoundError>([&] { (void)map.atPrimary(1); }), "primary key not found: 1");
  EXPECT_EQ(errorOf<KeyNotFoundError>([&] { map.Associate("C", 9); }), "The base dictionary does not contain the key '9'");
  map.Add(2, "two");
  // A primary key already present is refused, unlike in HashTable, where Add replaces the value.
  EXPECT_THROW(map.Add(2, "again"), std::invalid_argument);
  EXPECT_THROW(map.RemoveSubKey("nope"), KeyNotFoundError);
}

TEST(MultiKeyDictionaryTest, ASubKeyTakenByAnotherPrimaryLeavesNoStaleMapping) {
  MultiKeyDictionary<int, std::string, int> map;
  map.Add(1, "S", 10);
  map.Add(2, 20);
  // Takes "S" away from key 1, which keeps its value but has no sub key until "T" is set.
  map.Associate("S", 2);
  EXPECT_EQ(map["S"], 20);
  map.Associate("T", 1);  // key 1 must not still think it owns "S"
  EXPECT_EQ(map["S"], 20);
  // Removing by sub key drops the whole entry of primary key 2, which leaves only key 1 with "T".
  map.RemoveSubKey("S");
  EXPECT_FALSE(map.ContainsKeyPrimary(2));
  EXPECT_EQ(map.Count(), 1);
  EXPECT_EQ(map.CloneSubKeys(), std::vector<std::string>{"T"});
}

TEST(MultiKeyDictionaryTest, SharedBetweenThreads) {
  MultiKeyDictionary<int, int, int> map;
  std::thread writer([&] {
    // Sub keys start at 1000 so that they do not overlap the primary keys 0 to 499.
    for (int i = 0; i < 500; ++i) map.Add(i, 1000 + i, i);
  });
  int seen = 0;
  for (int i = 0; i < 500; ++i) {
    int value = 0;
    if (map.TryGetValue(1000 + i, value)) ++seen;
    (void)map.snapshot();
  }
  // How many entries the reads above find depends on thread timing, so the exact counts are
  // checked only once the writer has finished.
  writer.join();
  EXPECT_EQ(map.Count(), 500);
  EXPECT_EQ(map.Values().size(), 500u);
  EXPECT_GE(seen, 0);
}

}  // namespace
