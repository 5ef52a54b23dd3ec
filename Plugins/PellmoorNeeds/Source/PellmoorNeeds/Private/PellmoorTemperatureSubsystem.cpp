/*
 * Keeps one world's ambient temperature, its clock and the lists of heat sources and volumes that
 * sampling reads. The clock does not tick: it stores an anchor hour with the world time at which
 * it applied, and the current hour is computed from the time elapsed since. Anything that changes
 * the hour or the clock's speed must therefore set a new anchor. The ambient temperature is the
 * base value plus an offset from the hour. Sources and volumes are held weakly and add and remove
 * themselves.
 */
#include "PellmoorTemperatureSubsystem.h"
#include "Curves/CurveFloat.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "PellmoorNeedsSettings.h"
#include "PellmoorTemperatureSourceComponent.h"
#include "PellmoorTemperatureVolume.h"

namespace
{
	constexpr float HoursPerDay = 24.f;

	/** The clock starts here when the settings' start hour is not a number. */
	constexpr float DefaultStartHour = 10.f;

	/** Hours of the clock per second of world time and minute of day length: 24 hours over 60 seconds. */
	constexpr float HoursPerSecondPerDayMinute = 0.4f;

	/** The warmest hour of the built-in cosine; the coldest is twelve hours away. */
	constexpr float WarmestHour = 15.f;
	// Pi / 12, so that 24 hours make one full turn of the cosine.
	constexpr float RadiansPerHour = 0.2617994f;

	/** Into 0 up to 24: a tiny negative hour would otherwise round up to 24 itself. */
	float WrapHour(float Hours)
	{
		// Fmod keeps the sign of its input: 26 becomes 2, while -1 stays -1 and needs the added
		// day to become 23.
		float Wrapped = FMath::Fmod(Hours, HoursPerDay);
		if (Wrapped < 0.f)
		{
			Wrapped += HoursPerDay;
		}
		return Wrapped >= HoursPerDay ? 0.f : Wrapped;
	}

	/** A configured number that is not finite leaves the current value in force. */
	float FiniteOr(float Value, float Fallback)
	{
		return FMath::IsFinite(Value) ? Value : Fallback;
	}

	template <typename ObjectType>
	bool IsListed(const TArray<TWeakObjectPtr<ObjectType>>& List, const ObjectType* Object)
	{
		return List.ContainsByPredicate([Object](const TWeakObjectPtr<ObjectType>& Entry) { return Entry == Object; });
	}

	/** Drops the object and every entry that no longer resolves; the others keep their order. */
	template <typename ObjectType>
	void RemoveWithStale(TArray<TWeakObjectPtr<ObjectType>>& List, const ObjectType* Object)
	{
		// Weak entries are resolved first, so objects destroyed without unregistering are cleared
		// out along the way.
		List.RemoveAll([Object](const TWeakObjectPtr<ObjectType>& Entry)
		{
			const ObjectType* Listed = Entry.Get();
			return Listed == nullptr || Listed == Object;
		});
	}
}

UPellmoorTemperatureSubsystem::UPellmoorTemperatureSubsystem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Returns null without a context, an engine or a world, and for world types refused by
// DoesSupportWorldType, so callers have to check.
UPellmoorTemperatureSubsystem* UPellmoorTemperatureSubsystem::Get(const UObject* WorldContextObject)
{
	if (WorldContextObject == nullptr || GEngine == nullptr)
	{
		return nullptr;
	}
	const UWorld* World = GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull);
	return World != nullptr ? World->GetSubsystem<UPellmoorTemperatureSubsystem>() : nullptr;
}

bool UPellmoorTemperatureSubsystem::DoesSupportWorldType(EWorldType::Type WorldType) const
{
	return WorldType == EWorldType::Game || WorldType == EWorldType::PIE;
}

void UPellmoorTemperatureSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	const UPellmoorNeedsSettings* Settings = UPellmoorNeedsSettings::Get();
	// The fallback is the member's own value, so a setting that is not finite leaves the initial
	// value in place.
	BaseAmbientTemperature = FiniteOr(Settings->AmbientTemperature, BaseAmbientTemperature);
	bDayNightCycleEnabled = Settings->bUseDayNightCycle;
	DayLengthMinutes = FMath::Max(FiniteOr(Settings->DayLengthMinutes, DayLengthMinutes), 0.f);
	NightTemperatureDrop = FMath::Max(FiniteOr(Settings->NightTemperatureDrop, NightTemperatureDrop), 0.f);
	// Pairs the start hour with world time zero, so the clock counts from the start of the world
	// and not from this call.
	AnchorHour = GetStartTimeOfDay();
	AnchorWorldSeconds = 0.f;
	if (!Settings->DayNightCurve.IsNull())
	{
		// Loads at once, blocking if needed, so the curve is ready before the first sample.
		DayNightCurve = Settings->DayNightCurve.LoadSynchronous();
	}
}

void UPellmoorTemperatureSubsystem::Deinitialize()
{
	Sources.Reset();
	Volumes.Reset();
	DayNightCurve = nullptr;
	Super::Deinitialize();
}

float UPellmoorTemperatureSubsystem::GetAmbientTemperature() const
{
	return BaseAmbientTemperature + GetTimeOfDayOffset();
}

float UPellmoorTemperatureSubsystem::GetBaseAmbientTemperature() const
{
	return BaseAmbientTemperature;
}

float UPellmoorTemperatureSubsystem::GetTimeOfDay() const
{
	// A day length of 0 stops the clock at the anchor hour and keeps the division below from
	// dividing by zero.
	if (DayLengthMinutes <= 0.f)
	{
		return AnchorHour;
	}
	const float Elapsed = GetWorldSeconds() - AnchorWorldSeconds;
	// With a day of 20 minutes, 100 seconds give 100 * 0.4 / 20 = 2 hours, so an anchor of 10
	// reads 12.
	return WrapHour(AnchorHour + Elapsed * HoursPerSecondPerDayMinute / DayLengthMinutes);
}

float UPellmoorTemperatureSubsystem::GetTimeOfDayOffset() const
{
	if (!bDayNightCycleEnabled)
	{
		return 0.f;
	}
	const float Hour = GetTimeOfDay();
	if (DayNightCurve != nullptr)
	{
		// The curve's value is the offset in degrees itself; NightTemperatureDrop plays no part
		// here.
		return DayNightCurve->GetFloatValue(Hour);
	}
	// The cosine is shifted into -1 to 0, so the cycle only ever cools. With a drop of 10 the
	// offset is 0 at 15:00, -5 at 21:00 and -10 at 3:00.
	return (FMath::Cos((Hour - WarmestHour) * RadiansPerHour) * 0.5f - 0.5f) * NightTemperatureDrop;
}

bool UPellmoorTemperatureSubsystem::IsDayNightCycleEnabled() const
{
	return bDayNightCycleEnabled;
}

// Sets the base only. With the cycle enabled, GetAmbientTemperature still adds the offset of the
// hour to it.
void UPellmoorTemperatureSubsystem::SetAmbientTemperature(float NewTemperature)
{
	if (FMath::IsFinite(NewTemperature))
	{
		BaseAmbientTemperature = NewTemperature;
	}
}

void UPellmoorTemperatureSubsystem::SetDayLengthMinutes(float Minutes)
{
	if (!FMath::IsFinite(Minutes))
	{
		return;
	}
	// The hour is read under the old length and anchored again under the new one. Otherwise the
	// time already elapsed would be converted at the new speed: going from 20 to 40 minutes after
	// 100 seconds would turn 2 passed hours into 1 and set the clock back.
	const float Hour = GetTimeOfDay();
	DayLengthMinutes = FMath::Max(Minutes, 0.f);
	SetTimeOfDay(Hour);
}

// Null is allowed and returns to the built-in cosine.
void UPellmoorTemperatureSubsystem::SetDayNightCurve(UCurveFloat* Curve)
{
	DayNightCurve = Curve;
}

void UPellmoorTemperatureSubsystem::SetDayNightCycleEnabled(bool bEnabled)
{
	bDayNightCycleEnabled = bEnabled;
}

void UPellmoorTemperatureSubsystem::SetNightTemperatureDrop(float Degrees)
{
	if (FMath::IsFinite(Degrees))
	{
		NightTemperatureDrop = FMath::Max(Degrees, 0.f);
	}
}

void UPellmoorTemperatureSubsystem::SetTimeOfDay(float Hours)
{
	if (!FMath::IsFinite(Hours))
	{
		return;
	}
	// Both anchors change together, as the hour is only meaningful with the world time it belongs
	// to.
	AnchorHour = WrapHour(Hours);
	AnchorWorldSeconds = GetWorldSeconds();
}

void UPellmoorTemperatureSubsystem::AdvanceTimeOfDay(float Hours)
{
	// Moves forward only; zero and negative hours are ignored. Passing midnight wraps, so 23 plus
	// 3 gives 2.
	if (FMath::IsFinite(Hours) && Hours > 0.f)
	{
		SetTimeOfDay(GetTimeOfDay() + Hours);
	}
}

float UPellmoorTemperatureSubsystem::GetWorldSeconds() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetTimeSeconds() : 0.f;
}

void UPellmoorTemperatureSubsystem::RegisterSource(UPellmoorTemperatureSourceComponent* Source)
{
	// A source listed twice would have its heat added twice.
	if (Source != nullptr && !IsListed(Sources, Source))
	{
		Sources.Add(Source);
	}
}

void UPellmoorTemperatureSubsystem::UnregisterSource(UPellmoorTemperatureSourceComponent* Source)
{
	RemoveWithStale(Sources, Source);
}

void UPellmoorTemperatureSubsystem::RegisterVolume(APellmoorTemperatureVolume* Volume)
{
	if (Volume == nullptr)
	{
		return;
	}
	if (!IsListed(Volumes, Volume))
	{
		Volumes.Add(Volume);
	}
	// Set even when the volume was already listed, so registering again forces a new sort before
	// the next sample.
	bVolumesDirty = true;
}

void UPellmoorTemperatureSubsystem::UnregisterVolume(APellmoorTemperatureVolume* Volume)
{
	// Removal keeps the order of the remaining volumes, so no new sort is requested.
	RemoveWithStale(Volumes, Volume);
}

float UPellmoorTemperatureSubsystem::GetStartTimeOfDay()
{
	// Negative hours are raised to 0 before wrapping, so -2 starts at midnight and not at 22; 24
	// also becomes 0.
	return WrapHour(FMath::Max(FiniteOr(UPellmoorNeedsSettings::Get()->StartTimeOfDay, DefaultStartHour), 0.f));
}
