/*
 * Chooses the texture for an icon and whether it is coloured. The caller's own asset is used when
 * it loads; otherwise a generated texture is drawn for a shape that comes from an explicit choice,
 * then from keywords in the name, then from the default. IsIconTinted is meant to be asked about
 * the texture that came out of that choice.
 */
#include "Widgets/PellmoorNeedsIcons.h"

#include "Engine/Texture2D.h"

namespace
{
	struct FIconKeywordGroup
	{
		const TCHAR* const* Keywords;
		int32 Count;
		EPellmoorNeedsIconShape Shape;
	};

	const TCHAR* const HeartWords[] = {TEXT("Health"), TEXT("Life"), TEXT("Heal")};
	const TCHAR* const BoltWords[] = {TEXT("Stamina"), TEXT("Energy"), TEXT("Exhaust"), TEXT("Tired")};
	// Entries may be stems: Starv matches both Starving and Starvation.
	const TCHAR* const DrumstickWords[] = {TEXT("Hunger"), TEXT("Food"), TEXT("Fed"), TEXT("Starv")};
	const TCHAR* const DropletWords[] = {TEXT("Thirst"), TEXT("Water"), TEXT("Hydrat"), TEXT("Bleed"), TEXT("Wet")};
	const TCHAR* const SnowflakeWords[] = {TEXT("Cold"), TEXT("Freez"), TEXT("Frost"), TEXT("Snow")};
	const TCHAR* const FlameWords[] = {TEXT("Warm"), TEXT("Fire"), TEXT("Burn")};
	const TCHAR* const ThermometerWords[] = {TEXT("Temperature"), TEXT("Heat")};
	const TCHAR* const BubblesWords[] = {TEXT("Poison"), TEXT("Toxic"), TEXT("Sick")};

	// Searched in this order; the first group with a keyword in the name decides.
	const FIconKeywordGroup KeywordGroups[] = {
		{HeartWords, UE_ARRAY_COUNT(HeartWords), EPellmoorNeedsIconShape::Heart},
		{BoltWords, UE_ARRAY_COUNT(BoltWords), EPellmoorNeedsIconShape::Bolt},
		{DrumstickWords, UE_ARRAY_COUNT(DrumstickWords), EPellmoorNeedsIconShape::Drumstick},
		{DropletWords, UE_ARRAY_COUNT(DropletWords), EPellmoorNeedsIconShape::Droplet},
		{SnowflakeWords, UE_ARRAY_COUNT(SnowflakeWords), EPellmoorNeedsIconShape::Snowflake},
		{FlameWords, UE_ARRAY_COUNT(FlameWords), EPellmoorNeedsIconShape::Flame},
		{ThermometerWords, UE_ARRAY_COUNT(ThermometerWords), EPellmoorNeedsIconShape::Thermometer},
		{BubblesWords, UE_ARRAY_COUNT(BubblesWords), EPellmoorNeedsIconShape::Bubbles},
	};
}

EPellmoorNeedsIconShape ResolveIconShape(const EPellmoorNeedsIconShape Shape, const FName Name, const EPellmoorNeedsIconShape Default)
{
	if (Shape != EPellmoorNeedsIconShape::Auto)
	{
		return Shape;
	}
	if (Name.IsNone())
	{
		return Default;
	}
	const FString Text = Name.ToString();
	// Matches are substrings, so group order settles names that fit two groups: FrostBurn contains
	// Frost and Burn and gets the Snowflake, which is searched before the Flame.
	for (const FIconKeywordGroup& Group : KeywordGroups)
	{
		for (int32 Index = 0; Index < Group.Count; ++Index)
		{
			if (Text.Contains(Group.Keywords[Index], ESearchCase::IgnoreCase))
			{
				return Group.Shape;
			}
		}
	}
	return Default;
}

UTexture2D* ResolveIcon(const TSoftObjectPtr<UTexture2D>& Icon, const EPellmoorNeedsIconShape Shape, const FName Name, const EPellmoorNeedsIconShape Default)
{
	if (!Icon.IsNull())
	{
		// Loads on the calling thread when the asset is not in memory yet. An asset that is set
		// but cannot be loaded falls through to the generated icon.
		if (UTexture2D* const Loaded = Icon.LoadSynchronous())
		{
			return Loaded;
		}
	}
	return FPellmoorNeedsIcons::GetIconTexture(ResolveIconShape(Shape, Name, Default));
}

bool IsIconTinted(const UTexture2D* const Texture, const TSoftObjectPtr<UTexture2D>& Icon, const bool bTintIcon)
{
	// Get does not load anything; it matches only when Texture is the loaded asset itself. A
	// generated fallback is therefore tinted even when bTintIcon is false.
	const bool bOwnAsset = Texture && !Icon.IsNull() && Icon.Get() == Texture;
	return bTintIcon || !bOwnAsset;
}
