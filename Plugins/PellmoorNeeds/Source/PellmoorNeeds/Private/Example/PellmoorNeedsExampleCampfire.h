#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PellmoorNeedsExampleCampfire.generated.h"

class UPellmoorTemperatureSourceComponent;
class UPointLightComponent;
class UStaticMeshComponent;

/**
 * A placeable fire that warms characters nearby and asks for "Warm" close by, with logs, a flame and a flickering
 * orange light. The server decides whether it burns; every machine shows the matching light, flame and heat. The
 * flicker is cosmetic and does not run on a dedicated server.
 */
UCLASS(Config = Engine)
class PELLMOORNEEDS_API APellmoorNeedsExampleCampfire : public AActor
{
	GENERATED_BODY()

	friend struct FPellmoorNeedsExampleCampfireTestAccess;

public:
	APellmoorNeedsExampleCampfire(const FObjectInitializer& ObjectInitializer);

	// Components

	/** The heat, switched with the fire; the root component. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Example")
	UPellmoorTemperatureSourceComponent* Heat = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Example")
	UPointLightComponent* Light = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Example")
	UStaticMeshComponent* LogsMesh = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Example")
	UStaticMeshComponent* FlameMesh = nullptr;

	// Tuning

	/** The light's intensity at rest; the flicker swings around it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	float LightIntensity = 6000.f;

	/** Depth of the intensity flicker: 0.25 swings the light by up to an eighth either way. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	float Flicker = 0.25f;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Example")
	bool IsLit() const;

	/** Lights or puts out the fire; on the server only, clients follow through replication. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Example")
	void SetLit(bool bNewLit);

	// Engine overrides

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
	virtual void BeginPlay() override;
	virtual void Tick(float DeltaSeconds) override;

protected:
	UFUNCTION()
	void OnRep_Lit();

	/** Whether the fire burns; decided by the server. */
	UPROPERTY(EditAnywhere, ReplicatedUsing = OnRep_Lit, Category = "Pellmoor Needs|Example")
	bool bLit = true;

private:
	/** Heat, light and flame follow bLit. */
	void ApplyLitState();

	/**
	 * Moves the flicker clock on by a frame, kept within one cycle of the flicker; a frame time that is not a
	 * positive number leaves it where it is.
	 */
	void AdvanceFlickerClock(float DeltaSeconds);

	/** Seconds of burning, from a random start; wrapped to the flicker's cycle so that it keeps its precision. */
	float FlickerTime = 0.f;

	/** The flame's relative scale at BeginPlay: the rest shape of the flicker. */
	FVector FlameBaseScale = FVector(1.f, 1.f, 1.f);
};
