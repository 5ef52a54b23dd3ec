#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SlateWrapperTypes.generated.h"

// A widget's visibility as Blueprints and the designer see it; the widget hands Slate the matching EVisibility.
UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
	// Painted and hit-testable.
	Visible,
	// Not painted and takes no space.
	Collapsed,
	// Not painted, still takes its space.
	Hidden,
	// Painted; neither it nor its children take hits.
	HitTestInvisible,
	// Painted; its children take hits, it does not.
	SelfHitTestInvisible,
};
