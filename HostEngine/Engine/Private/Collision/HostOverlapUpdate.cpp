/*
 * Compares a world's registered primitives with the overlaps they have recorded, and calls
 * EndComponentOverlap and BeginComponentOverlap for the differences. Run takes a snapshot of the
 * primitives, which both passes then share, and pairs are stored as indices into that snapshot, so
 * it must not change until the run is over. Both passes call event handlers while they loop, so
 * components are checked again right before use and positions in the pair list are recovered by
 * value.
 */
#include "Collision/HostOverlapUpdate.h"

#include "Collision/HostCollision.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"

#include <algorithm>

namespace
{
	// The order of the arguments does not matter: (5, 2) and (2, 5) both give 2 << 32 | 5. Sorting
	// the results as plain numbers sorts by the lower index first, then by the higher.
	uint64 MakePair(int32 A, int32 B)
	{
		const uint32 First = static_cast<uint32>(FMath::Min(A, B));
		const uint32 Second = static_cast<uint32>(FMath::Max(A, B));
		return (static_cast<uint64>(First) << 32) | Second;
	}

	bool BoundsTouch(const FVector& MinA, const FVector& MaxA, const FVector& MinB, const FVector& MaxB)
	{
		// The comparisons include equality, so boxes that only share a face stay candidates.
		return MinA.X <= MaxB.X && MinB.X <= MaxA.X && MinA.Y <= MaxB.Y && MinB.Y <= MaxA.Y && MinA.Z <= MaxB.Z && MinB.Z <= MaxA.Z;
	}
}

void FHostOverlapUpdate::Run(const UWorld& World)
{
	// A handler that updates the world's overlaps itself gets lists of its own.
	if (bRunning)
	{
		FHostOverlapUpdate Nested;
		Nested.Run(World);
		return;
	}
	// Cleared again on return. While it is set, a nested call cannot overwrite the lists that the
	// loops below are reading.
	TGuardValue<bool> Running(bRunning, true);
	World.GetRegisteredPrimitives(Primitives);
	SortedPrimitives.Reset();
	SortedPrimitives.Append(Primitives);
	// Sorted by address for the binary search in IsPrimitive. Primitives itself keeps the world's
	// order, which decides the order of events.
	std::sort(SortedPrimitives.GetData(), SortedPrimitives.GetData() + SortedPrimitives.Num());
	EndStaleOverlaps();
	BeginNewOverlaps();
}

bool FHostOverlapUpdate::IsPrimitive(const UPrimitiveComponent* Component) const
{
	UPrimitiveComponent* const* First = SortedPrimitives.GetData();
	return std::binary_search(First, First + SortedPrimitives.Num(), Component);
}

void FHostOverlapUpdate::EndStaleOverlaps()
{
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		if (!IsValid(Primitive))
		{
			continue;
		}
		// This fills a copy, so EndComponentOverlap can remove entries from the component's own
		// list during the loop.
		Primitive->GetOverlappingComponents(Overlapping);
		for (UPrimitiveComponent* Other : Overlapping)
		{
			const bool bStill = IsValid(Other) && IsPrimitive(Other) && Primitive->CanOverlapWith(Other) && HostCollision::ComponentsOverlap(*Primitive, *Other);
			if (!bStill)
			{
				Primitive->EndComponentOverlap(Other, true);
			}
		}
	}
}

void FHostOverlapUpdate::BeginNewOverlaps()
{
	FindCandidatePairs();
	uint64 ShapeChanges = HostCollision::GetShapeChangeCount();
	for (int32 PairIndex = 0; PairIndex < Pairs.Num(); ++PairIndex)
	{
		const uint64 Pair = Pairs[PairIndex];
		UPrimitiveComponent* A = Primitives[static_cast<int32>(Pair >> 32)];
		UPrimitiveComponent* B = Primitives[static_cast<int32>(Pair & MAX_uint32)];
		// Tested here and not while collecting pairs, because an earlier handler may have
		// destroyed a component, changed its collision or begun this overlap already. The exact
		// shape test comes last.
		if (!IsValid(A) || !IsValid(B) || A->IsOverlappingComponent(B) || !A->CanOverlapWith(B) || !HostCollision::ComponentsOverlap(*A, *B))
		{
			continue;
		}
		A->BeginComponentOverlap(B, true);
		if (HostCollision::GetShapeChangeCount() == ShapeChanges)
		{
			continue;
		}
		// A handler moved or resized a shape: the pairs still to come are found again from where they are now.
		FindCandidatePairs();
		ShapeChanges = HostCollision::GetShapeChangeCount();
		const uint64* First = Pairs.GetData();
		// Resumes after the pair just handled, even if that pair is gone from the new list. With
		// pairs 3, 7, 9 and 7 just handled, upper_bound gives index 2, PairIndex becomes 1, and
		// the loop's increment moves on to 9.
		PairIndex = static_cast<int32>(std::upper_bound(First, First + Pairs.Num(), Pair) - First) - 1;
	}
}

void FHostOverlapUpdate::FindCandidatePairs()
{
	Bounds.Reset();
	FVector CentreMin(INFINITY, INFINITY, INFINITY);
	FVector CentreMax(-INFINITY, -INFINITY, -INFINITY);
	for (int32 Index = 0; Index < Primitives.Num(); ++Index)
	{
		FShapeBounds Entry;
		Entry.Primitive = Index;
		if (!IsValid(Primitives[Index]) || !HostCollision::GetOverlapBounds(HostCollision::MakeComponentShape(*Primitives[Index]), Entry.Min, Entry.Max))
		{
			continue;
		}
		const FVector Centre = (Entry.Min + Entry.Max) * 0.5f;
		// Bounds from minus to plus infinity have a NaN centre. They are kept out of the spread
		// but still take part in the sweep.
		if (!Centre.ContainsNaN())
		{
			CentreMin = CentreMin.ComponentMin(Centre);
			CentreMax = CentreMax.ComponentMax(Centre);
		}
		Bounds.Add(Entry);
	}
	// Sweep along the axis the shapes spread over most, so that the fewest bounds share a stretch of it.
	const FVector Spread = CentreMax - CentreMin;
	const int32 Axis = Spread.X >= Spread.Y && Spread.X >= Spread.Z ? 0 : (Spread.Y >= Spread.Z ? 1 : 2);
	std::sort(Bounds.GetData(), Bounds.GetData() + Bounds.Num(), [Axis](const FShapeBounds& A, const FShapeBounds& B)
	{
		return A.Min[Axis] != B.Min[Axis] ? A.Min[Axis] < B.Min[Axis] : A.Primitive < B.Primitive;
	});
	Pairs.Reset();
	for (int32 First = 0; First < Bounds.Num(); ++First)
	{
		const FShapeBounds& A = Bounds[First];
		// Bounds are sorted by Min, so the first one that starts beyond A.Max ends the search. If
		// A spans 0 to 4 and the next ones start at 3, 4 and 6, the loop stops at 6.
		for (int32 Second = First + 1; Second < Bounds.Num() && Bounds[Second].Min[Axis] <= A.Max[Axis]; ++Second)
		{
			const FShapeBounds& B = Bounds[Second];
			if (BoundsTouch(A.Min, A.Max, B.Min, B.Max))
			{
				Pairs.Add(MakePair(A.Primitive, B.Primitive));
			}
		}
	}
	// The sweep finds pairs by position along the axis. The events and the upper_bound search in
	// BeginNewOverlaps need them in index order.
	std::sort(Pairs.GetData(), Pairs.GetData() + Pairs.Num());
}
