/*
 * Paints a need's bar as a stack of rounded boxes, each on a layer above the one it must cover.
 * PaintContent lays down the pulse glow and the track, then hands the same LayerId to one of two
 * styles, which draw from LayerId + 2 upwards and return the next layer free for use. The
 * percentages, colours and pulse strength are read as they stand at paint time; nothing is
 * animated here.
 */
#include "Widgets/PellmoorNeedsBarFill.h"

namespace PellmoorNeedsBarPaint
{
	/** Color with its alpha scaled by Scale. */
	FLinearColor WithAlpha(const FLinearColor& Color, float Scale)
	{
		return FLinearColor(Color.R, Color.G, Color.B, Color.A * Scale);
	}
}

UPellmoorNeedsBarFill::UPellmoorNeedsBarFill(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

int32 UPellmoorNeedsBarFill::PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity)
{
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	// Written as negated comparisons so that a NaN size is rejected too. Nothing has been drawn
	// yet, so the layer goes back unchanged.
	if (!(Size.X > 1.0f) || !(Size.Y > 1.0f))
	{
		return LayerId;
	}
	const FPellmoorNeedsTheme& Active = GetThemeRef();
	const float Radius = FMath::Min(0.5f * Size.Y, Active.BarCornerRadius);
	if (PulseAlpha > 0.01f)
	{
		// The glow reaches this far past every side. A 200 by 10 bar gets a glow of 6, hence a 212
		// by 22 box starting at (-6, -6), under the track.
		const float Glow = FMath::Max(0.6f * Size.Y, 5.0f);
		DrawRoundedBox(OutDrawElements, LayerId, AllottedGeometry, GetGlowTexture(), FVector2D(-Glow, -Glow), Size + FVector2D(2.0f * Glow, 2.0f * Glow), 2.0f * Glow, PellmoorNeedsBarPaint::WithAlpha(Active.LowColor, PulseAlpha * 0.75f * Opacity));
	}
	DrawRoundedBox(OutDrawElements, LayerId + 1, AllottedGeometry, GetRoundedTexture(), FVector2D::ZeroVector, Size, FMath::Max(Radius, 0.0f), PellmoorNeedsBarPaint::WithAlpha(Active.TrackColor, Opacity));
	return bTemperatureStyle ? PaintTemperature(AllottedGeometry, OutDrawElements, LayerId, Opacity, Radius) : PaintStandard(AllottedGeometry, OutDrawElements, LayerId, Opacity, Radius);
}

int32 UPellmoorNeedsBarFill::PaintStandard(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity, float Radius)
{
	const FPellmoorNeedsTheme& Active = GetThemeRef();
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	const float Fill = FMath::Clamp(FillPercent, 0.0f, 1.0f);
	const float Trail = FMath::Clamp(TrailPercent, 0.0f, 1.0f);
	const float FillWidth = Size.X * Fill;
	const float CornerRadius = FMath::Max(Radius, 0.0f);
	// The trail starts at the left edge like the fill and lies beneath it, so just the part beyond
	// the fill stands out: at 200 wide, a trail of 0.7 and a fill of 0.5 leave 40 units showing.
	if (Trail > Fill + 0.001f)
	{
		DrawRoundedBox(OutDrawElements, LayerId + 2, AllottedGeometry, GetRoundedTexture(), FVector2D::ZeroVector, FVector2D(Size.X * Trail, Size.Y), CornerRadius, PellmoorNeedsBarPaint::WithAlpha(Active.TrailColor, Opacity));
	}
	if (!(FillWidth > 0.5f))
	{
		return LayerId + 4;
	}
	const FLinearColor Tinted = FLinearColor::LerpUsingHSV(FillColor, Active.LowColor, PulseAlpha * 0.35f);
	DrawRoundedBox(OutDrawElements, LayerId + 3, AllottedGeometry, GetRoundedTexture(), FVector2D::ZeroVector, FVector2D(FillWidth, Size.Y), CornerRadius, PellmoorNeedsBarPaint::WithAlpha(Tinted, Opacity));
	// The highlight is inset by 1 unit at each end, so narrower fills would leave it next to no
	// width.
	if (FillWidth > 3.0f && Size.Y > 4.0f)
	{
		DrawRoundedBox(OutDrawElements, LayerId + 4, AllottedGeometry, GetRoundedTexture(), FVector2D(1.0f, 1.0f), FVector2D(FillWidth - 2.0f, 0.42f * Size.Y), FMath::Max(0.7f * Radius, 0.0f), FLinearColor(1.0f, 1.0f, 1.0f, 0.16f * Opacity));
	}
	return LayerId + 5;
}

int32 UPellmoorNeedsBarFill::PaintTemperature(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity, float Radius)
{
	const FPellmoorNeedsTheme& Active = GetThemeRef();
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	const float CornerRadius = FMath::Max(Radius, 0.0f);
	const float ComfortLeft = Size.X * FMath::Clamp(ComfortMinPercent, 0.0f, 1.0f);
	// A maximum below the minimum collapses the band to zero width instead of giving it a negative
	// one.
	const float ComfortRight = Size.X * FMath::Clamp(FMath::Max(ComfortMaxPercent, ComfortMinPercent), 0.0f, 1.0f);
	const float NeedleX = Size.X * FMath::Clamp(FillPercent, 0.0f, 1.0f);
	// The needle takes its colour from the zone it stands in; exactly on a comfort edge it still
	// counts as comfortable.
	const FLinearColor& Base = NeedleX < ComfortLeft ? Active.ColdColor : (NeedleX > ComfortRight ? Active.HotColor : FillColor);
	const float NeedleWidth = FMath::Max(0.45f * Size.Y, 4.0f);
	const float NeedleLeft = NeedleX - 0.5f * NeedleWidth;
	const float HotLeft = FMath::Max(ComfortRight - Radius, 0.0f);
	UTexture2D* const Rounded = GetRoundedTexture();
	// Both zones run Radius past their comfort edge, which puts their rounded inner ends under the
	// band drawn one layer higher.
	DrawRoundedBox(OutDrawElements, LayerId + 2, AllottedGeometry, Rounded, FVector2D::ZeroVector, FVector2D(FMath::Min(ComfortLeft + Radius, Size.X), Size.Y), CornerRadius, PellmoorNeedsBarPaint::WithAlpha(Active.ColdColor, 0.42f * Opacity));
	DrawRoundedBox(OutDrawElements, LayerId + 2, AllottedGeometry, Rounded, FVector2D(HotLeft, 0.0f), FVector2D(Size.X - HotLeft, Size.Y), CornerRadius, PellmoorNeedsBarPaint::WithAlpha(Active.HotColor, 0.42f * Opacity));
	DrawRoundedBox(OutDrawElements, LayerId + 3, AllottedGeometry, Rounded, FVector2D(ComfortLeft, 0.0f), FVector2D(ComfortRight - ComfortLeft, Size.Y), 0.5f, PellmoorNeedsBarPaint::WithAlpha(FillColor, 0.38f * Opacity));
	// A dark outline 1.5 units wider than the needle on every side. The needle itself overshoots
	// the bar by 3 units at top and bottom.
	DrawRoundedBox(OutDrawElements, LayerId + 4, AllottedGeometry, Rounded, FVector2D(NeedleLeft - 1.5f, -4.5f), FVector2D(NeedleWidth + 3.0f, Size.Y + 9.0f), 0.5f * NeedleWidth + 1.5f, FLinearColor(0.0f, 0.0f, 0.0f, 0.55f * Opacity));
	const FLinearColor Needle = FLinearColor::LerpUsingHSV(Base, FLinearColor::White, 0.35f);
	DrawRoundedBox(OutDrawElements, LayerId + 5, AllottedGeometry, Rounded, FVector2D(NeedleLeft, -3.0f), FVector2D(NeedleWidth, Size.Y + 6.0f), 0.5f * NeedleWidth, PellmoorNeedsBarPaint::WithAlpha(Needle, Opacity));
	return LayerId + 6;
}
