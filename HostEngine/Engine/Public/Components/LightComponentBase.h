#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "LightComponentBase.generated.h"

// What every light holds: brightness, colour and whether it casts shadows. The host only stores it for a view to draw.
UCLASS(Abstract)
class ENGINE_API ULightComponentBase : public USceneComponent
{
	GENERATED_BODY()

public:
	ULightComponentBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Intensity = 3.1415926f;

	// Stored as an sRGB colour.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FColor LightColor = FColor(255, 255, 255);

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bAffectsWorld = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool CastShadows = true;

	UFUNCTION(BlueprintCallable)
	void SetCastShadows(bool bNewValue) { CastShadows = bNewValue; }

	// The colour as a linear colour.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	FLinearColor GetLightColor() const { return FLinearColor(LightColor); }
};
