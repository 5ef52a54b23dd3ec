#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponentBase.h"
#include "LightComponent.generated.h"

// A light whose brightness and colour can change while the game runs.
UCLASS(Abstract)
class ENGINE_API ULightComponent : public ULightComponentBase
{
	GENERATED_BODY()

public:
	ULightComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable)
	virtual void SetIntensity(float NewIntensity);

	// bSRGB: the colour is converted to sRGB for storage (the engine's default); otherwise stored as given.
	UFUNCTION(BlueprintCallable)
	void SetLightColor(FLinearColor NewLightColor, bool bSRGB = true);
};
