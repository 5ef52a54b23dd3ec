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

namespace ESlateSizeRule
{
	// How a box slot's length is decided: its content's desired size, or a share of the space left.
	enum Type
	{
		Automatic,
		Fill,
	};
}

// The size rule of a box slot with the weight of a Fill slot.
USTRUCT(BlueprintType)
struct UMG_API FSlateChildSize
{
	GENERATED_BODY()

	FSlateChildSize() = default;
	explicit FSlateChildSize(ESlateSizeRule::Type InSizeRule) : SizeRule(InSizeRule) {}

	// The weight of a Fill slot; an automatic slot ignores it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Value = 1.0f;

	// Not reflected on the host (the header tool has no namespaced enums).
	TEnumAsByte<ESlateSizeRule::Type> SizeRule = ESlateSizeRule::Fill;
};
