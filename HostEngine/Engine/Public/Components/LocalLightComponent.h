#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponent.h"
#include "LocalLightComponent.generated.h"

// A light that reaches only as far as its attenuation radius.
UCLASS(Abstract)
class ENGINE_API ULocalLightComponent : public ULightComponent
{
	GENERATED_BODY()

public:
	ULocalLightComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float AttenuationRadius = 1000.f;

	UFUNCTION(BlueprintCallable)
	void SetAttenuationRadius(float NewRadius);
};
