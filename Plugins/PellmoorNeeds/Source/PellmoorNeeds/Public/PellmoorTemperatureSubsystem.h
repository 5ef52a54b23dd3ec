#pragma once

#include "CoreMinimal.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "PellmoorTemperatureSubsystem.generated.h"

class APellmoorTemperatureVolume;
class UCurveFloat;
class UPellmoorTemperatureSourceComponent;

/**
 * The environment temperature of one game world: a base ambient temperature with an optional day/night offset, shaped
 * by the heat sources and temperature volumes registered here. Every machine runs its own clock and registries;
 * nothing here is replicated.
 */
UCLASS()
class PELLMOORNEEDS_API UPellmoorTemperatureSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	UPellmoorTemperatureSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The subsystem of the context object's world; null without a world or in worlds that have none. */
	static UPellmoorTemperatureSubsystem* Get(const UObject* WorldContextObject);

	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	virtual void Deinitialize() override;

	// Ambient temperature and the day/night cycle.

	/** The base ambient temperature plus the day/night offset. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	float GetAmbientTemperature() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	float GetBaseAmbientTemperature() const;

	/** Ambient temperature, volumes and heat sources combined at that location. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	float GetTemperatureAtLocation(const FVector& Location) const;

	/** Hour of the day, from 0 up to (not including) 24. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	float GetTimeOfDay() const;

	/** Degrees the day/night cycle adds to the base temperature now; 0 while the cycle is off. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	float GetTimeOfDayOffset() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	bool IsDayNightCycleEnabled() const;

	/** Not clamped; a number that is not finite is refused. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature")
	void SetAmbientTemperature(float NewTemperature);

	/** Changes the speed of the clock without moving the hour; 0 stops it. Negative lengths count as 0. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature")
	void SetDayLengthMinutes(float Minutes);

	/** The curve gives the whole day/night offset by hour; null selects the built-in cosine. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature")
	void SetDayNightCurve(UCurveFloat* Curve);

	/** Switches the offset only; the clock runs either way. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature")
	void SetDayNightCycleEnabled(bool bEnabled);

	/** Depth of the built-in cosine's night; negative values count as 0. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature")
	void SetNightTemperatureDrop(float Degrees);

	/** Sets the hour, wrapped into 0 up to 24; the clock counts on from there. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature")
	void SetTimeOfDay(float Hours);

	/** Moves this machine's clock forward by that many hours (sleep does so on the server and the sleeper's client). */
	void AdvanceTimeOfDay(float Hours);

	// Sampling.

	/** The temperature at the location; the status effects asked for there are added to OutEffects (when given) once each. */
	float GetTemperatureAndEffectsAtLocation(const FVector& Location, TArray<FName>* OutEffects) const;

	// Registries of heat sources and volumes. Entries are weak: a destroyed object is skipped and later dropped.

	/** Listed once, at the end, unless already listed. */
	void RegisterSource(UPellmoorTemperatureSourceComponent* Source);
	/** Drops the source and every entry that no longer resolves. */
	void UnregisterSource(UPellmoorTemperatureSourceComponent* Source);
	/** Listed once; the volume list is sorted again before the next sample. */
	void RegisterVolume(APellmoorTemperatureVolume* Volume);
	/** Drops the volume and every entry that no longer resolves. */
	void UnregisterVolume(APellmoorTemperatureVolume* Volume);

	/** Drops stale volumes and brings the rest into ascending priority order, when needed. */
	void SortVolumes() const;

	const TArray<TWeakObjectPtr<UPellmoorTemperatureSourceComponent>>& GetSources() const { return Sources; }
	const TArray<TWeakObjectPtr<APellmoorTemperatureVolume>>& GetVolumes() const { return Volumes; }

protected:
	/** Game and play-in-editor worlds only. */
	virtual bool DoesSupportWorldType(EWorldType::Type WorldType) const override;

private:
	/** World time in seconds; 0 without a world. */
	float GetWorldSeconds() const;

	/** True while the volume list is free of stale entries and in ascending priority order. */
	bool AreVolumesInOrder() const;

	/** Blends the volumes in; returns the offsets of Offset volumes, which later Override volumes do not blend. */
	double ApplyVolumes(const FVector& Location, double& InOutTemperature, TArray<FName>* OutEffects) const;

	/** The heat of every source at the location, summed. */
	double SumSources(const FVector& Location, TArray<FName>* OutEffects) const;

	/** Optional curve that gives the day/night offset by hour; kept alive by this reference. */
	UPROPERTY(Transient)
	UCurveFloat* DayNightCurve = nullptr;

	TArray<TWeakObjectPtr<UPellmoorTemperatureSourceComponent>> Sources;

	/** Sorting drops stale entries and reorders, also from a const sample. */
	mutable TArray<TWeakObjectPtr<APellmoorTemperatureVolume>> Volumes;

	/** Set when a volume registers; forces the next sort. */
	mutable bool bVolumesDirty = false;

	float BaseAmbientTemperature = 20.f;

	/** Depth of the built-in cosine's night; never negative. */
	float NightTemperatureDrop = 10.f;

	/** Minutes of world time per 24-hour day; 0 stops the clock; never negative. */
	float DayLengthMinutes = 24.f;

	/** Hour the clock showed at AnchorWorldSeconds, from 0 up to 24. */
	float AnchorHour = 10.f;

	/** World time at which the clock was last set. */
	float AnchorWorldSeconds = 0.f;

	bool bDayNightCycleEnabled = false;

public:
	/** The hour a new world's clock starts at: the settings' start hour, at least 0, wrapped into 0 up to 24. */
	static float GetStartTimeOfDay();
};
