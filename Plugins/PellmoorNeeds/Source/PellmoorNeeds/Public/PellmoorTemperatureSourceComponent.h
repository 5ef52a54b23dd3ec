#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "PellmoorNeedsTemperatureFalloff.h"
#include "PellmoorTemperatureSourceComponent.generated.h"

/**
 * Warmth (or cold, with a negative temperature) that fades with distance from this component, a campfire for
 * instance. Listed with the world's temperature subsystem while it is registered with a game world.
 */
UCLASS(ClassGroup = (PellmoorNeeds), meta = (BlueprintSpawnableComponent))
class PELLMOORNEEDS_API UPellmoorTemperatureSourceComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPellmoorTemperatureSourceComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	/** 1 up to the inner radius, falling to 0 at the radius; 0 everywhere while disabled. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	float GetStrengthAtLocation(const FVector& Location) const;

	/** Degrees this source adds at the location: its contribution, not an absolute temperature. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	float GetTemperatureAtLocation(const FVector& Location) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	bool IsSourceEnabled() const;

	/** No authority test: on a client the change stays local until the server's value replicates. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature")
	void SetSourceEnabled(bool bEnabled);

	/** Degrees added at full strength; negative values cool. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	float Temperature = 22.f;

	/** Distance at which the strength reaches 0; 0 or less switches the source off. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	float Radius = 700.f;

	/** Distance up to which the strength is 1; counts as 0 when negative and as the radius when larger. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	float InnerRadius = 150.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	EPellmoorNeedsTemperatureFalloff Falloff = EPellmoorNeedsTemperatureFalloff::Smooth;

	/** Status effect asked for near the source; None asks for nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	FName StatusEffect;

	/** Lowest strength at which StatusEffect is asked for. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Temperature")
	float StatusEffectMinStrength = 0.3f;

protected:
	UPROPERTY(EditAnywhere, Replicated, Category = "Temperature")
	bool bSourceEnabled = true;
};
