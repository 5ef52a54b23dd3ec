/*
 * Implements a mark-and-sweep collector. CollectGarbage flags the objects in GUObjectArray as
 * unreachable, clears the flag on what can be reached from the roots and from registered
 * FGCObjects, and destroys the rest. FMarkingCollector does the marking: each object it reaches is
 * queued, and ProcessPending scans the queue for further references until it is empty.
 */
#include "UObject/GCObject.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Live FGCObjects. Never destroyed, so FGCObjects destroyed during process exit still find it.
	TArray<FGCObject*>& GCObjects()
	{
		static TArray<FGCObject*>* Objects = new TArray<FGCObject*>();
		return *Objects;
	}

	bool GIsGarbageCollecting = false;

	// Marks what it is handed and queues it for scanning. References to pending-kill objects are cleared instead.
	class FMarkingCollector final : public FReferenceCollector
	{
	public:
		virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) override
		{
			(void)InReferencingObject;
			(void)InReferencingProperty;
			if (InObject == nullptr)
			{
				return;
			}
			FUObjectItem* Item = GUObjectArray.ObjectToObjectItem(InObject);
			// Without an entry in the object array there is no flag to clear, so the reference is
			// left alone.
			if (Item == nullptr)
			{
				return;
			}
			// InObject refers to the holder's own variable, so the holder sees null from now on.
			// An object in the root set stays alive in spite of its pending-kill state, and so
			// does the reference.
			if (Item->IsPendingKill() && !Item->IsRootSet())
			{
				InObject = nullptr;
				return;
			}
			Mark(Item);
		}

		// Keeps an object alive without clearing the reference (outers and classes).
		void MarkStrongly(UObject* Object)
		{
			if (FUObjectItem* Item = Object ? GUObjectArray.ObjectToObjectItem(Object) : nullptr)
			{
				Mark(Item);
			}
		}

		void Mark(FUObjectItem* Item)
		{
			// A cleared flag means the object has been queued before. That ends cycles, as two
			// objects that refer to each other are scanned once each.
			if (Item->IsUnreachable())
			{
				Item->ClearFlags(EInternalObjectFlags::Unreachable);
				Pending.Add(Item->Object);
			}
		}

		void ProcessPending()
		{
			// An explicit list replaces recursion, so a long chain of references does not use up
			// the call stack.
			while (Pending.Num() > 0)
			{
				UObject* Object = Pending.Pop();
				MarkStrongly(Object->GetOuter());
				UClass* Class = Object->GetClass();
				MarkStrongly(Class);
				if (Class == nullptr)
				{
					continue;
				}
				if (Class->ContainsObjectReference())
				{
					Class->CollectReferences(Object, *this, Object);
				}
				Class->CallAddReferencedObjects(Object, *this);
			}
		}

	private:
		TArray<UObject*> Pending;
	};
}

FGCObject::FGCObject()
{
	GCObjects().Add(this);
}

FGCObject::FGCObject(const FGCObject& Other)
{
	(void)Other;
	// The list holds addresses, so a copy needs an entry of its own, which its destructor will
	// remove.
	GCObjects().Add(this);
}

FGCObject::~FGCObject()
{
	GCObjects().RemoveSingle(this);
}

bool IsGarbageCollecting()
{
	return GIsGarbageCollecting;
}

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	(void)bPerformFullPurge;
	// Destruction code and AddReferencedObjects can call back into here; a nested call returns
	// without collecting.
	if (GIsGarbageCollecting)
	{
		return;
	}
	GIsGarbageCollecting = true;

	FMarkingCollector Collector;
	TArray<FUObjectItem*> Roots;
	for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (Item == nullptr || Item->Object == nullptr)
		{
			continue;
		}
		// The flags must be set on the objects before marking starts. Mark passes over an object
		// that is not flagged, and flagging it later would undo a mark.
		Item->SetFlags(EInternalObjectFlags::Unreachable);
		// KeepFlags does not save an object that is pending kill, whereas the root set and the
		// default object flag do.
		const bool bKeptByFlags = KeepFlags != RF_NoFlags && Item->Object->HasAnyFlags(KeepFlags) && !Item->IsPendingKill();
		if (Item->IsRootSet() || Item->Object->HasAnyFlags(RF_ClassDefaultObject) || bKeptByFlags)
		{
			Roots.Add(Item);
		}
	}
	for (FUObjectItem* Root : Roots)
	{
		Collector.Mark(Root);
	}
	Collector.ProcessPending();
	// The loop runs over a copy because AddReferencedObjects may create or destroy FGCObjects. The
	// Contains test then skips those that are gone, whose pointers must not be used.
	const TArray<FGCObject*> Referencers = GCObjects();
	for (FGCObject* Referencer : Referencers)
	{
		if (GCObjects().Contains(Referencer))
		{
			Referencer->AddReferencedObjects(Collector);
			Collector.ProcessPending();
		}
	}

	// The objects are listed before any is destroyed, so that the sweep does not depend on how the
	// array changes meanwhile.
	TArray<UObject*> Unreachable;
	for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (Item && Item->Object && Item->IsUnreachable())
		{
			Unreachable.Add(Item->Object);
		}
	}
	// Destruction runs in three full passes. While one object begins or finishes its destruction,
	// the memory of the others in the list is still there, so references between them can be
	// followed.
	for (UObject* Object : Unreachable)
	{
		Object->ConditionalBeginDestroy();
	}
	for (UObject* Object : Unreachable)
	{
		Object->ConditionalFinishDestroy();
	}
	for (UObject* Object : Unreachable)
	{
		// The destructor is called by hand because the memory goes back through FMemory and not
		// through delete.
		Object->~UObject();
		FMemory::Free(Object);
	}
	GIsGarbageCollecting = false;
}
