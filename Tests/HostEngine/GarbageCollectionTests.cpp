/*
 * Checks which objects survive CollectGarbage and what becomes of pointers to those that do not.
 * The tests make objects, leave them reachable through one kind of link, such as a root, a
 * reflected member, a referencer or an inner object, and watch them through weak pointers, which
 * keep nothing alive. All of them work on the same global object table, so whatever is rooted here
 * is unrooted again before its test ends.
 */
#include "CoreMinimal.h"
#include "ReflectionFunctionTypes.h"
#include "ReflectionTestTypes.h"
#include "UObject/GCObject.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

namespace
{
	class FTestReferencer : public FGCObject
	{
	public:
		// Hands the whole array to the collector, which makes its objects reachable for as long as
		// this referencer exists.
		virtual void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObjects(Objects); }
		virtual FString GetReferencerName() const override { return TEXT("FTestReferencer"); }

		TArray<UObject*> Objects;
	};

	// Lives until the process exits, after every test and the object system's own teardown order.
	FTestReferencer GReferencerDestroyedAtExit;

	UReflectionTestObject* NewTarget()
	{
		return NewObject<UReflectionTestObject>();
	}
}

TEST(GarbageCollection, UnreachableObjectsAreFreedAndRootsKept)
{
	TWeakObjectPtr<UReflectionTestObject> Loose = NewTarget();
	UReflectionTestObject* RootedObject = NewTarget();
	RootedObject->AddToRoot();
	TWeakObjectPtr<UReflectionTestObject> Rooted = RootedObject;
	// RF_Standalone protects an object only in a collection that is told to keep that flag. The
	// first call below passes it and the second does not.
	TWeakObjectPtr<UReflectionTestObject> KeptByFlags = NewObject<UReflectionTestObject>(nullptr, UReflectionTestObject::StaticClass(), NAME_None, RF_Standalone);

	CollectGarbage(RF_Standalone);
	EXPECT_FALSE(Loose.IsValid());
	// Stale means the pointer once had a target, which sets it apart from one that was never
	// assigned.
	EXPECT_TRUE(Loose.IsStale());
	EXPECT_TRUE(Rooted.IsValid());
	EXPECT_TRUE(KeptByFlags.IsValid());

	CollectGarbage();
	EXPECT_FALSE(KeptByFlags.IsValid());
	RootedObject->RemoveFromRoot();
	CollectGarbage();
	EXPECT_FALSE(Rooted.IsValid());
	// Passing false means no default object is created on demand, so a non-null result shows that
	// the existing one survived the collections.
	EXPECT_TRUE(UReflectionTestObject::StaticClass()->GetDefaultObject(false) != nullptr);
}

TEST(GarbageCollection, ReflectedReferencesKeepTheirTargetsAlive)
{
	UReflectionTestObject* Holder = NewTarget();
	Holder->AddToRoot();
	struct FCase
	{
		const TCHAR* Where;
		TWeakObjectPtr<UObject> Target;
	};
	TArray<FCase> Cases;
	// Notes the target under a label and returns it, so one expression both fills the member and
	// records it. The record is weak and does not itself keep the target alive.
	auto Track = [&Cases](const TCHAR* Where, UObject* Target) { Cases.Add(FCase{ Where, Target }); return Target; };
	Holder->Reference = Track(TEXT("object property"), NewTarget());
	Holder->Child = static_cast<UReflectionTestObject*>(Track(TEXT("typed object property"), NewTarget()));
	Holder->ReferenceArray.Add(Track(TEXT("array element"), NewTarget()));
	Holder->Payload.Target = Track(TEXT("struct member"), NewTarget());
	Holder->Payload.Targets.Add(Track(TEXT("array in struct"), NewTarget()));
	Holder->StructArray.AddDefaulted_GetRef().Target = Track(TEXT("struct in array"), NewTarget());
	Holder->ReferenceMap.Add(TEXT("Key"), Track(TEXT("map value"), NewTarget()));
	Holder->ReferenceSet.Add(Track(TEXT("set element"), NewTarget()));
	Holder->ObjectClass = UReflectionTestSubObject::StaticClass();
	// The next two targets are held by Holder as well, but through a weak pointer and a
	// native-only member. Neither counts as a reference, so both must go.
	TWeakObjectPtr<UObject> WeakOnly = NewTarget();
	Holder->WeakReference = WeakOnly.Get();
	TWeakObjectPtr<UObject> NativeOnly = NewTarget();
	Holder->NativeOnlyReference = NativeOnly.Get();

	CollectGarbage();
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Target.IsValid()) << Case.Where;
	}
	EXPECT_FALSE(WeakOnly.IsValid());
	EXPECT_FALSE(Holder->WeakReference.IsValid());
	EXPECT_FALSE(NativeOnly.IsValid());

	// With the root gone, Holder and its targets fall together, which shows that nothing else was
	// holding them.
	Holder->RemoveFromRoot();
	CollectGarbage();
	for (const FCase& Case : Cases)
	{
		EXPECT_FALSE(Case.Target.IsValid()) << Case.Where;
	}
}

TEST(GarbageCollection, ReferencesToPendingKillObjectsAreCleared)
{
	UReflectionTestObject* Holder = NewTarget();
	Holder->AddToRoot();
	UReflectionTestObject* Doomed = NewTarget();
	TWeakObjectPtr<UReflectionTestObject> Weak = Doomed;
	Holder->Reference = Doomed;
	// Holder sits beside the doomed object to show that only the doomed entry turns null, while
	// the array keeps its length and order.
	Holder->ReferenceArray = { Doomed, Holder };
	Holder->Payload.Target = Doomed;
	Holder->ReferenceMap.Add(TEXT("Doomed"), Doomed);
	Holder->ReferenceSet.Add(Doomed);

	// The weak pointer turns invalid at once, yet Get(true) still returns the object until a
	// collection removes it.
	Doomed->MarkPendingKill();
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(Weak.Get(true), Doomed);
	CollectGarbage();
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_EQ(Holder->Reference, nullptr);
	EXPECT_EQ(Holder->ReferenceArray, TArray<UObject*>({ nullptr, Holder }));
	EXPECT_EQ(Holder->Payload.Target, nullptr);
	EXPECT_EQ(Holder->ReferenceMap.FindRef(TEXT("Doomed")), nullptr);
	EXPECT_FALSE(Holder->ReferenceSet.Contains(Doomed));
	Holder->RemoveFromRoot();
}

TEST(GarbageCollection, ReferencersAndClassHooksKeepObjectsAlive)
{
	TWeakObjectPtr<UObject> Referenced;
	{
		// Scoped so that the referencer is destroyed before the second collection, which must then
		// free the object.
		FTestReferencer Referencer;
		Referencer.Objects.Add(NewTarget());
		Referenced = Referencer.Objects[0];
		CollectGarbage();
		EXPECT_TRUE(Referenced.IsValid());
	}
	CollectGarbage();
	EXPECT_FALSE(Referenced.IsValid());

	UReflectionTestHolder* Holder = NewObject<UReflectionTestHolder>();
	Holder->AddToRoot();
	Holder->HiddenReference = NewTarget();
	TWeakObjectPtr<UObject> Hidden = Holder->HiddenReference;
	CollectGarbage();
	EXPECT_TRUE(Hidden.IsValid());
	Holder->HiddenReference->MarkPendingKill();
	CollectGarbage();
	EXPECT_EQ(Holder->HiddenReference, nullptr);
	EXPECT_FALSE(Hidden.IsValid());
	Holder->RemoveFromRoot();

	// Left in place when the test ends, so the global referencer is destroyed at exit with an
	// entry still in its array.
	GReferencerDestroyedAtExit.Objects.Add(NewTarget());
	CollectGarbage();
	EXPECT_TRUE(IsValid(GReferencerDestroyedAtExit.Objects[0]));
}

TEST(GarbageCollection, InnersKeepTheirOuterAlive)
{
	UReflectionTestObject* Outer = NewTarget();
	UReflectionTestObject* Inner = NewObject<UReflectionTestObject>(Outer);
	Inner->AddToRoot();
	TWeakObjectPtr<UObject> WeakOuter = Outer;
	// The link works one way: the rooted inner keeps its outer, but the outer does not keep this
	// second inner.
	TWeakObjectPtr<UObject> Unreferenced = NewObject<UReflectionTestObject>(Outer);
	CollectGarbage();
	EXPECT_TRUE(WeakOuter.IsValid());
	EXPECT_FALSE(Unreferenced.IsValid());
	Inner->RemoveFromRoot();
	CollectGarbage();
	EXPECT_FALSE(WeakOuter.IsValid());
}

TEST(GarbageCollection, DestructionRunsBeginThenFinishDestroy)
{
	// The log is shared by all holders, so earlier entries must go before counting. Two holders
	// with two entries each make 4, and both begin before either finishes. Which holder comes
	// first is not checked.
	UReflectionTestHolder::DestroyLog().Empty();
	NewObject<UReflectionTestHolder>(GetTransientPackage(), TEXT("HolderA"));
	NewObject<UReflectionTestHolder>(GetTransientPackage(), TEXT("HolderB"));
	CollectGarbage();
	const TArray<FString>& Log = UReflectionTestHolder::DestroyLog();
	ASSERT_EQ(Log.Num(), 4);
	EXPECT_TRUE(Log[0].StartsWith(TEXT("Begin:")));
	EXPECT_TRUE(Log[1].StartsWith(TEXT("Begin:")));
	EXPECT_TRUE(Log[2].StartsWith(TEXT("Finish:")));
	EXPECT_TRUE(Log[3].StartsWith(TEXT("Finish:")));
	EXPECT_EQ(FindObject<UReflectionTestHolder>(GetTransientPackage(), TEXT("HolderA")), nullptr);
}

TEST(GarbageCollection, WeakPointerIsNotRevivedByAnObjectInTheSameSlotOrAddress)
{
	// Sweeps up leftovers from other tests first, so that the next collection has just First to
	// free and its index is the one reused.
	CollectGarbage();
	UReflectionTestObject* First = NewTarget();
	// Kept only to compare addresses later; it is not dereferenced after the object is gone.
	const void* FirstAddress = First;
	const FWeakObjectPtr Weak(First);
	const int32 FirstIndex = Weak.GetObjectIndex();
	CollectGarbage();
	ASSERT_FALSE(Weak.IsValid());

	// The freed slot goes to the next object; the allocator often hands back the same block too (not under
	// AddressSanitizer, which holds freed blocks back).
	UReflectionTestObject* Next = NewTarget();
	Next->AddToRoot();
	// Next now has the index the weak pointer remembers, so the index alone cannot decide whether
	// the pointer is valid.
	EXPECT_EQ(GUObjectArray.ObjectToIndex(Next), FirstIndex);
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_NE(Weak, FWeakObjectPtr(Next));
	// Whether the address is reused is up to the allocator, so this check runs only when it
	// happens.
	if ((const void*)Next == FirstAddress)
	{
		EXPECT_TRUE(Weak.IsStale());
	}
	Next->RemoveFromRoot();
	CollectGarbage();
}
