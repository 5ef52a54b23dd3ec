/*
 * Checks the ordering, lookup, removal and lifetime rules of TMap, TSet, TArray, Algo::StableSort
 * and the shared pointer types. The map tests flatten the keys through KeysInOrder and compare
 * them with an expected array, so a changed iteration order fails as surely as a lost key. Within
 * a test the steps build on one container, and each expectation depends on the mutations before
 * it. MapSurvivesChurn instead keeps a plain array as a model and applies the same changes to both
 * sides.
 */
#include "CoreMinimal.h"
#include "Algo/StableSort.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	template <typename KeyType, typename ValueType>
	TArray<KeyType> KeysInOrder(const TMap<KeyType, ValueType>& Map)
	{
		TArray<KeyType> Keys;
		// Range iteration is what defines the order under test, so the keys are copied out exactly
		// as the map yields them, without sorting.
		for (const auto& Pair : Map)
		{
			Keys.Add(Pair.Key);
		}
		return Keys;
	}
}

TEST(CoreContainers, MapKeepsInsertionOrder)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("Hunger"), 1);
	Map.Add(TEXT("Thirst"), 2);
	Map.Add(TEXT("Energy"), 3);
	Map.Add(TEXT("Warmth"), 4);
	EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("Hunger"), TEXT("Thirst"), TEXT("Energy"), TEXT("Warmth")}));

	// Replacing a value keeps the key where it was.
	Map.Add(TEXT("THIRST"), 20);
	// "THIRST" finds the existing "Thirst" because FString keys compare without case: the count
	// stays 4 and only the value becomes 20.
	EXPECT_EQ(Map.Num(), 4);
	EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("Hunger"), TEXT("Thirst"), TEXT("Energy"), TEXT("Warmth")}));
	EXPECT_EQ(Map.FindRef(TEXT("Thirst")), 20);

	// Removing keeps the order of the rest; a key added again goes to the end.
	EXPECT_EQ(Map.Remove(TEXT("Thirst")), 1);
	// A second removal of the same key finds nothing and reports 0 instead of failing.
	EXPECT_EQ(Map.Remove(TEXT("Thirst")), 0);
	EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("Hunger"), TEXT("Energy"), TEXT("Warmth")}));
	Map.Add(TEXT("Thirst"), 5);
	Map.Add(TEXT("Stamina"), 6);
	EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("Hunger"), TEXT("Energy"), TEXT("Warmth"), TEXT("Thirst"), TEXT("Stamina")}));

	TArray<int32> Values;
	// Values come out in key order: Hunger 1, Energy 3, Warmth 4, then the re-added Thirst 5 and
	// the new Stamina 6.
	Map.GenerateValueArray(Values);
	EXPECT_EQ(Values, (TArray<int32>{1, 3, 4, 5, 6}));
	EXPECT_EQ(Map.FindOrAdd(TEXT("Energy")), 3);
	// A missing key is inserted with a zeroed value, so this lookup changes the map, unlike Find
	// and FindRef below.
	EXPECT_EQ(Map.FindOrAdd(TEXT("Comfort")), 0);
	EXPECT_EQ(Map[TEXT("warmth")], 4);
	EXPECT_EQ(Map.Find(TEXT("Missing")), nullptr);
	// FindRef gives a default value for a missing key, which looks the same as a stored 0; use
	// Find where the difference matters.
	EXPECT_EQ(Map.FindRef(TEXT("Missing")), 0);
}

TEST(CoreContainers, MapSurvivesChurn)
{
	// Many removals and re-additions exercise hole reuse and rehashing; order must stay insertion order.
	TMap<int32, int32> Map;
	TArray<int32> Expected;
	for (int32 Round = 0; Round < 200; ++Round)
	{
		Map.Add(Round, Round * 10);
		Expected.Add(Round);
		if (Round % 3 == 0)
		{
			// The victim comes from the middle of the live keys, so holes open between survivors.
			// Round 0 removes 0 from {0}; round 3 sees {1, 2, 3}, takes index 1 and removes 2.
			const int32 Victim = Expected[Expected.Num() / 2];
			Map.Remove(Victim);
			Expected.Remove(Victim);
		}
	}
	EXPECT_EQ(KeysInOrder(Map), Expected);
	for (const int32 Key : Expected)
	{
		// ASSERT stops the test here, because the next line dereferences the result of Find.
		ASSERT_NE(Map.Find(Key), nullptr);
		EXPECT_EQ(*Map.Find(Key), Key * 10);
	}

	for (auto It = Map.CreateIterator(); It; ++It)
	{
		if (It.Key() % 2 == 0)
		{
			// Removing through the iterator lets the loop carry on with ++It; the comparison below
			// shows that no survivor is skipped or lost.
			It.RemoveCurrent();
		}
	}
	Expected.RemoveAll([](int32 Key) { return Key % 2 == 0; });
	EXPECT_EQ(KeysInOrder(Map), Expected);
}

TEST(CoreContainers, SetOrderAndOperations)
{
	TSet<FName> Set;
	Set.Add(FName(TEXT("C")));
	Set.Add(FName(TEXT("A")));
	Set.Add(FName(TEXT("B")));
	Set.Add(FName(TEXT("a")));
	// FName ignores case, so "a" is the same element as "A" and the set holds three entries.
	EXPECT_EQ(Set.Num(), 3);
	EXPECT_EQ(Set.Array(), (TArray<FName>{FName(TEXT("C")), FName(TEXT("A")), FName(TEXT("B"))}));
	EXPECT_EQ(Set.Remove(FName(TEXT("A"))), 1);
	Set.Add(FName(TEXT("A")));
	// Re-adding A puts it at the end, even though its removal left a hole in the middle.
	EXPECT_EQ(Set.Array(), (TArray<FName>{FName(TEXT("C")), FName(TEXT("B")), FName(TEXT("A"))}));
	EXPECT_TRUE(Set.Contains(FName(TEXT("b"))));
	EXPECT_FALSE(Set.Contains(FName(TEXT("D"))));
}

TEST(CoreContainers, ArrayRemovalKeepsOrder)
{
	TArray<int32> Array = {1, 2, 3, 2, 4, 2};
	// RemoveSingle takes only the first match, while Remove below takes the two that are left and
	// returns that count.
	EXPECT_EQ(Array.RemoveSingle(2), 1);
	EXPECT_EQ(Array, (TArray<int32>{1, 3, 2, 4, 2}));
	EXPECT_EQ(Array.Remove(2), 2);
	EXPECT_EQ(Array, (TArray<int32>{1, 3, 4}));
	Array.RemoveAt(0);
	EXPECT_EQ(Array, (TArray<int32>{3, 4}));
	Array.Insert(7, 1);
	EXPECT_EQ(Array, (TArray<int32>{3, 7, 4}));
	// The last element fills the gap instead of the tail shifting down: {3, 7, 4} becomes {4, 7}.
	Array.RemoveAtSwap(0);
	EXPECT_EQ(Array, (TArray<int32>{4, 7}));
	// The value is already present, so AddUnique returns its index, 1, and adds nothing.
	EXPECT_EQ(Array.AddUnique(7), 1);
	EXPECT_EQ(Array.Find(4), 0);
	EXPECT_EQ(Array.IndexOfByPredicate([](int32 Value) { return Value > 5; }), 1);
	EXPECT_EQ(Array.Pop(), 7);
	EXPECT_EQ(Array.Last(), 4);

	// Adding an element of the array itself must survive the reallocation it causes.
	TArray<FString> Strings = {TEXT("first")};
	for (int32 Index = 0; Index < 10; ++Index)
	{
		Strings.Add(Strings[0]);
	}
	EXPECT_EQ(Strings.Last(), FString(TEXT("first")));

	TArray<FString> Kept = {TEXT("a"), TEXT("b"), TEXT("c")};
	// Capacity is read before emptying, because both Reset and Empty are expected to keep the
	// allocation.
	const int32 Capacity = Kept.Max();
	Kept.Reset();
	EXPECT_EQ(Kept.Num(), 0);
	EXPECT_EQ(Kept.Max(), Capacity);
	Kept.Add(TEXT("d"));
	Kept.Empty();
	EXPECT_EQ(Kept.Max(), Capacity);
	// Growing from zero must create fresh empty strings; the old "a", "b" or "d" must not reappear
	// from the kept memory.
	Kept.SetNum(2);
	EXPECT_EQ(Kept, (TArray<FString>{FString(), FString()}));
}

TEST(CoreContainers, SortingIsStableAndSafe)
{
	struct FEntry
	{
		int32 Key;
		int32 Order;
	};
	TArray<FEntry> Entries;
	for (int32 Index = 0; Index < 40; ++Index)
	{
		// Keys cycle through 0, 2, 4, 1, 3, so each of the five keys occurs eight times, and Order
		// records the original position.
		Entries.Add(FEntry{(Index * 7) % 5, Index});
	}
	Algo::StableSort(Entries, [](const FEntry& A, const FEntry& B) { return A.Key < B.Key; });
	for (int32 Index = 1; Index < Entries.Num(); ++Index)
	{
		const FEntry& Prev = Entries[Index - 1];
		const FEntry& Cur = Entries[Index];
		// Equal keys must still have rising Order values; an unstable sort could pass on the keys
		// alone but fail this half.
		EXPECT_TRUE(Prev.Key < Cur.Key || (Prev.Key == Cur.Key && Prev.Order < Cur.Order));
	}

	// An inconsistent predicate (NaN keys) gives some order but never leaves the range.
	TArray<float> Floats;
	for (int32 Index = 0; Index < 64; ++Index)
	{
		// Every fourth element is NaN, 16 of the 64, spread out so that comparisons keep meeting
		// it.
		Floats.Add(Index % 4 == 0 ? std::numeric_limits<float>::quiet_NaN() : (float)((Index * 37) % 11));
	}
	Floats.Sort();
	EXPECT_EQ(Floats.Num(), 64);

	// Sorting an array of pointers compares the pointed-to values.
	int32 Three = 3;
	int32 One = 1;
	int32 Two = 2;
	TArray<int32*> Pointers = {&Three, &One, &Two};
	Pointers.Sort();
	// Reading through the sorted pointers shows that value order, not address order, decided the
	// result.
	EXPECT_EQ(*Pointers[0], 1);
	EXPECT_EQ(*Pointers[2], 3);
}

TEST(CoreContainers, SharedPointers)
{
	struct FNode : TSharedFromThis<FNode>
	{
		int32 Value = 7;
	};
	// Declared outside the inner scope so that it outlives both strong references and can be seen
	// to expire.
	TWeakPtr<FNode> Weak;
	{
		const TSharedRef<FNode> Node = MakeShared<FNode>();
		Weak = Node;
		const TSharedRef<FNode> Again = Node->AsShared();
		// Node and Again share one count; the weak pointer does not add to it.
		EXPECT_EQ(Node.GetSharedReferenceCount(), 2);
		EXPECT_EQ(Weak.Pin()->Value, 7);
	}
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(Weak.Pin().IsValid());

	TSharedPtr<FNode> Raw = MakeShareable(new FNode());
	// MakeShareable must also set up the node's link to itself, or AsShared could not return this
	// same object.
	EXPECT_EQ(&Raw->AsShared().Get(), Raw.Get());
	TUniquePtr<FNode> Unique = MakeUnique<FNode>();
	EXPECT_TRUE(Unique.IsValid());
}
