#pragma once

#include "CoreMinimal.h"
#include "Rendering/SlateRenderTransform.h"

// Where one draw element goes: its local box and the accumulated render transform that places it in the window.
struct SLATECORE_API FPaintGeometry
{
	// Window-space top-left corner, size and scale of the drawn box (the render transform applied).
	FVector2D DrawPosition = FVector2D::ZeroVector;
	FVector2D DrawSize = FVector2D::ZeroVector;
	float DrawScale = 1.0f;

	FPaintGeometry() = default;
	FPaintGeometry(const FSlateRenderTransform& InRenderTransform, const FVector2D& InLocalSize)
		: DrawPosition(InRenderTransform.GetTranslation())
		, DrawSize(InLocalSize * InRenderTransform.GetScale())
		, DrawScale(InRenderTransform.GetScale())
		, LocalSize(InLocalSize)
		, AccumulatedRenderTransform(InRenderTransform)
	{
	}

	const FVector2D& GetLocalSize() const { return LocalSize; }
	const FSlateRenderTransform& GetAccumulatedRenderTransform() const { return AccumulatedRenderTransform; }

private:
	FVector2D LocalSize = FVector2D::ZeroVector;
	FSlateRenderTransform AccumulatedRenderTransform;
};
