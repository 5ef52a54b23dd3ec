#pragma once

#include "CoreMinimal.h"

class UPrimitiveComponent;
class UWorld;

/**
 * The once-a-frame overlap update of one world. It first ends the overlaps that no longer hold, component by
 * component, then begins the new ones pair by pair in the order of the world's primitives. A broad phase over the
 * shapes' bounds leaves out the pairs that cannot touch, and is found again whenever an event handler moved or
 * resized a shape, so the events are those and in the order that testing every pair would give. The lists keep
 * their storage, so a steady frame allocates nothing.
 */
class FHostOverlapUpdate
{
public:
	void Run(const UWorld& World);

private:
	// The bounds of one primitive's shape, a little larger than the shape so that touching shapes stay in.
	struct FShapeBounds
	{
		FVector Min;
		FVector Max;
		int32 Primitive = 0;
	};

	void EndStaleOverlaps();
	void BeginNewOverlaps();
	// Fills Pairs with the pairs of primitives whose bounds touch, each as First << 32 | Second with First below
	// Second, in ascending order.
	void FindCandidatePairs();
	bool IsPrimitive(const UPrimitiveComponent* Component) const;

	TArray<UPrimitiveComponent*> Primitives;
	TArray<UPrimitiveComponent*> SortedPrimitives;
	TArray<UPrimitiveComponent*> Overlapping;
	TArray<FShapeBounds> Bounds;
	TArray<uint64> Pairs;
	bool bRunning = false;
};
