#include "PellmoorTemperatureSubsystem.h"
#include "Algo/StableSort.h"
#include "PellmoorTemperatureSourceComponent.h"
#include "PellmoorTemperatureVolume.h"

#include <cfloat>

namespace
{
	/** A volume asks for its status effect from this weight on. */
	constexpr float VolumeEffectMinWeight = 0.5f;

	void AddEffect(TArray<FName>* OutEffects, FName Effect)
	{
		if (OutEffects != nullptr && !Effect.IsNone())
		{
			OutEffects->AddUnique(Effect);
		}
	}
}

float UPellmoorTemperatureSubsystem::GetTemperatureAtLocation(const FVector& Location) const
{
	return GetTemperatureAndEffectsAtLocation(Location, nullptr);
}

float UPellmoorTemperatureSubsystem::GetTemperatureAndEffectsAtLocation(const FVector& Location, TArray<FName>* OutEffects) const
{
	SortVolumes();
	// Summed in double, so that volumes and sources of huge but finite temperatures cannot overflow into an infinite
	// sample, nor an infinite blend into one that is not a number; the sample is then at most the largest float.
	const float Ambient = GetAmbientTemperature();
	double Temperature = Ambient;
	const double OffsetSum = ApplyVolumes(Location, Temperature, OutEffects);
	// Override volumes replace the ambient temperature only: offsets and the heat of sources always add.
	const double Sample = (OffsetSum + Temperature) + SumSources(Location, OutEffects);
	// An ambient temperature that is not finite (from a day/night curve) is not made one: its sample stays refused.
	if (!FMath::IsFinite(Ambient))
	{
		return static_cast<float>(Sample);
	}
	return static_cast<float>(FMath::Clamp(Sample, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

double UPellmoorTemperatureSubsystem::ApplyVolumes(const FVector& Location, double& InOutTemperature, TArray<FName>* OutEffects) const
{
	double OffsetSum = 0.0;
	for (const TWeakObjectPtr<APellmoorTemperatureVolume>& Entry : Volumes)
	{
		const APellmoorTemperatureVolume* Volume = Entry.Get();
		// A volume whose temperature is not a number would poison every later sample; it counts as absent.
		if (Volume == nullptr || !FMath::IsFinite(Volume->Temperature))
		{
			continue;
		}
		const float Weight = Volume->GetWeightAtLocation(Location);
		if (!(Weight > 0.f))
		{
			continue;
		}
		if (Volume->Mode == EPellmoorNeedsVolumeMode::Override)
		{
			InOutTemperature += (static_cast<double>(Volume->Temperature) - InOutTemperature) * Weight;
		}
		else
		{
			OffsetSum += static_cast<double>(Volume->Temperature) * Weight;
		}
		if (Weight >= VolumeEffectMinWeight)
		{
			AddEffect(OutEffects, Volume->StatusEffect);
		}
	}
	return OffsetSum;
}

double UPellmoorTemperatureSubsystem::SumSources(const FVector& Location, TArray<FName>* OutEffects) const
{
	double SourceSum = 0.0;
	for (const TWeakObjectPtr<UPellmoorTemperatureSourceComponent>& Entry : Sources)
	{
		const UPellmoorTemperatureSourceComponent* Source = Entry.Get();
		if (Source == nullptr || !FMath::IsFinite(Source->Temperature))
		{
			continue;
		}
		const float Strength = Source->GetStrengthAtLocation(Location);
		if (!(Strength > 0.f))
		{
			continue;
		}
		SourceSum += static_cast<double>(Strength) * Source->Temperature;
		if (Strength >= Source->StatusEffectMinStrength)
		{
			AddEffect(OutEffects, Source->StatusEffect);
		}
	}
	return SourceSum;
}

void UPellmoorTemperatureSubsystem::SortVolumes() const
{
	if (!bVolumesDirty && AreVolumesInOrder())
	{
		return;
	}
	bVolumesDirty = false;
	Volumes.RemoveAll([](const TWeakObjectPtr<APellmoorTemperatureVolume>& Entry) { return !Entry.IsValid(); });
	Algo::StableSort(Volumes, [](const TWeakObjectPtr<APellmoorTemperatureVolume>& A, const TWeakObjectPtr<APellmoorTemperatureVolume>& B)
	{
		return A->Priority < B->Priority;
	});
}

bool UPellmoorTemperatureSubsystem::AreVolumesInOrder() const
{
	// Every entry is checked, the first one too: a lone stale volume must not outlive the next sort.
	const APellmoorTemperatureVolume* Previous = nullptr;
	for (const TWeakObjectPtr<APellmoorTemperatureVolume>& Entry : Volumes)
	{
		const APellmoorTemperatureVolume* Volume = Entry.Get();
		if (Volume == nullptr || (Previous != nullptr && Volume->Priority < Previous->Priority))
		{
			return false;
		}
		Previous = Volume;
	}
	return true;
}
