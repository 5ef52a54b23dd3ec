#pragma once

#include "CoreMinimal.h"

class SWidget;

// What the paint pass hands down besides geometry and style: the widget painting, and the frame's clock. The host has
// no hit-test grid.
class SLATECORE_API FPaintArgs
{
public:
	FPaintArgs(const SWidget* InPaintParent, double InCurrentTime, float InDeltaTime)
		: PaintParent(InPaintParent), CurrentTime(InCurrentTime), DeltaTime(InDeltaTime)
	{
	}

	FPaintArgs WithNewParent(const SWidget* InPaintParent) const { return FPaintArgs(InPaintParent, CurrentTime, DeltaTime); }

	const SWidget* GetPaintParent() const { return PaintParent; }
	double GetCurrentTime() const { return CurrentTime; }
	float GetDeltaTime() const { return DeltaTime; }

private:
	const SWidget* PaintParent = nullptr;
	double CurrentTime = 0.0;
	float DeltaTime = 0.0f;
};
