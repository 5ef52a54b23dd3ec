#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SlateFontInfo.generated.h"

class UObject;

// An outline drawn around the glyphs of a font (the host measures text with it but draws no outline).
USTRUCT(BlueprintType)
struct SLATECORE_API FFontOutlineSettings
{
	GENERATED_BODY()

	FFontOutlineSettings() = default;
	FFontOutlineSettings(int32 InOutlineSize, FLinearColor InColor = FLinearColor::Black) : OutlineSize(InOutlineSize), OutlineColor(InColor) {}

	// Outline thickness in pixels; 0 means none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 OutlineSize = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bSeparateFillAlpha = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bApplyOutlineToDropShadows = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor OutlineColor = FLinearColor::Black;

	static const FFontOutlineSettings NoOutline;

	bool IsIdenticalToForCaching(const FFontOutlineSettings& Other) const { return OutlineSize == Other.OutlineSize && bSeparateFillAlpha == Other.bSeparateFillAlpha; }
	bool operator==(const FFontOutlineSettings& Other) const
	{
		return OutlineSize == Other.OutlineSize && bSeparateFillAlpha == Other.bSeparateFillAlpha && bApplyOutlineToDropShadows == Other.bApplyOutlineToDropShadows && OutlineColor == Other.OutlineColor;
	}
};

// A font to draw text with: the font (none means the engine's default font), a typeface of it and a size in points.
USTRUCT(BlueprintType)
struct SLATECORE_API FSlateFontInfo
{
	GENERATED_BODY()

	FSlateFontInfo() = default;
	FSlateFontInfo(const UObject* InFontObject, int32 InSize, const FName& InTypefaceFontName = NAME_None, const FFontOutlineSettings& InOutlineSettings = FFontOutlineSettings())
		: FontObject(InFontObject), OutlineSettings(InOutlineSettings), TypefaceFontName(InTypefaceFontName), Size(InSize)
	{
	}

	// The font asset; the host has none, so text always uses the default font's typefaces.
	const UObject* FontObject = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FFontOutlineSettings OutlineSettings;

	// "Regular" or "Bold" in the default font; other names fall back to "Regular".
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName TypefaceFontName;

	// Size in points at 96 DPI: one point is 4/3 Slate units.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Size = 24;

	// Extra space between letters, in thousandths of an em.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 LetterSpacing = 0;

	bool HasValidFont() const { return true; }
	bool IsIdenticalTo(const FSlateFontInfo& Other) const { return *this == Other; }

	bool operator==(const FSlateFontInfo& Other) const
	{
		return FontObject == Other.FontObject && OutlineSettings == Other.OutlineSettings && TypefaceFontName == Other.TypefaceFontName && Size == Other.Size && LetterSpacing == Other.LetterSpacing;
	}
	bool operator!=(const FSlateFontInfo& Other) const { return !(*this == Other); }
};
