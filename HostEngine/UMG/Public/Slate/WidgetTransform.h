#pragma once

#include "CoreMinimal.h"
#include "Rendering/SlateRenderTransform.h"
#include "UObject/ObjectMacros.h"
#include "WidgetTransform.generated.h"

// A widget's render transform as the designer edits it. The host's render transforms are a uniform scale and a
// translation, so Slate gets the translation and Scale.X; shear and angle are kept but not drawn.
USTRUCT(BlueprintType)
struct UMG_API FWidgetTransform
{
	GENERATED_BODY()

	FWidgetTransform() = default;
	FWidgetTransform(const FVector2D& InTranslation, const FVector2D& InScale, const FVector2D& InShear, float InAngle)
		: Translation(InTranslation), Scale(InScale), Shear(InShear), Angle(InAngle)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D Translation = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D Scale = FVector2D(1.0f, 1.0f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D Shear = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Angle = 0.0f;

	bool IsIdentity() const { return Translation.IsZero() && Scale == FVector2D(1.0f, 1.0f) && Shear.IsZero() && Angle == 0.0f; }

	FSlateRenderTransform ToSlateRenderTransform() const { return FSlateRenderTransform(Scale.X, Translation); }
};
