#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "WorldSettings.generated.h"

// Per-world settings: the time dilation of game time and the pause state.
UCLASS(NotPlaceable)
class ENGINE_API AWorldSettings : public AInfo
{
	GENERATED_BODY()

public:
	AWorldSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Factor on the frame time of game time and ticks.
	UPROPERTY()
	float TimeDilation = 1.f;

	UPROPERTY()
	float MinGlobalTimeDilation = 0.0001f;

	UPROPERTY()
	float MaxGlobalTimeDilation = 20.f;

	// Gravity along Z when it is not set per world; the engine's default.
	UPROPERTY()
	float GlobalGravityZ = -980.f;

	// Height of the flat ground that character movement walks on; the host has no level geometry.
	UPROPERTY()
	float HostGroundHeight = 0.f;

	float GetEffectiveTimeDilation() const;
	// Begins play for every actor of the world, once.
	virtual void NotifyBeginPlay();
	float GetGravityZ() const { return GlobalGravityZ; }
	// The host applies no frame-time clamp: frames of any length are stepped as given.
	float FixupDeltaSeconds(float DeltaSeconds, float RealDeltaSeconds) const { (void)RealDeltaSeconds; return DeltaSeconds; }

	// The host pauses without player states: the game is paused while this flag is set.
	void SetHostPaused(bool bInPaused) { bHostPaused = bInPaused; }
	bool IsHostPaused() const { return bHostPaused; }

private:
	bool bHostPaused = false;
};
