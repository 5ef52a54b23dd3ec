/*
 * Paints a status effect's frame as stacked layers, with sizes derived from the shorter side so
 * that it scales as a whole. PaintContent draws border, background and highlight on three layers,
 * then passes the next free layer through PaintIcon and PaintTimeBar, each of which returns the
 * one after its own. Both are optional: no Texture means no icon, and a negative TimePercent means
 * no bar and no room made for it.
 */
#include "Widgets/PellmoorNeedsEffectFrame.h"

namespace PellmoorNeedsEffectFrame
{
	/** A frame whose shorter side is this or less draws nothing. */
	constexpr float MinSide = 2.0f;
	constexpr float CornerShareOfPanel = 0.8f;
	constexpr float BorderShare = 0.045f;
	// Takes over when the shorter side is below about 33 units; a side of 40 gives 1.8 from
	// BorderShare.
	constexpr float MinBorderWidth = 1.5f;
	constexpr float MinInnerRadius = 0.5f;
	constexpr float BorderAlpha = 0.9f;
	/** The background is the theme's colour made a little more opaque. */
	constexpr float BackgroundAlphaBoost = 0.2f;
	// The highlight fill's alpha runs from 0.1 at Highlight 0 to 0.45 at Highlight 1, before
	// Opacity.
	constexpr float FillRestAlpha = 0.1f;
	constexpr float FillHighlightAlpha = 0.35f;
	constexpr float MinIconScale = 0.1f;
	constexpr float MaxIconScale = 1.0f;
	/** With a time bar the icon moves up by this share of the side. */
	constexpr float IconLiftShare = 0.04f;
	constexpr float ShadowAlpha = 0.5f;
	constexpr float MinVisibleAlpha = 0.001f;
	constexpr float TimeBarShare = 0.08f;
	constexpr float MinTimeBarThickness = 2.5f;
	/** The bar keeps this much room from the border at each side, and BarBottomGap from its bottom. */
	constexpr float BarSideGap = 3.0f;
	constexpr float BarBottomGap = 2.5f;
	constexpr float TrackAlpha = 0.14f;
	/** A fill this narrow or narrower is not drawn. */
	constexpr float MinFillWidth = 0.5f;

	// Replaces the alpha instead of scaling it, so callers multiply in the colour's own alpha
	// where it should count.
	FLinearColor WithAlpha(const FLinearColor& Color, float Alpha)
	{
		return FLinearColor(Color.R, Color.G, Color.B, Alpha);
	}
}

UPellmoorNeedsEffectFrame::UPellmoorNeedsEffectFrame(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FVector2D UPellmoorNeedsEffectFrame::GetDesiredPaintSize() const
{
	return DesiredSize;
}

int32 UPellmoorNeedsEffectFrame::PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity)
{
	using namespace PellmoorNeedsEffectFrame;
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	// Both sides are tested so that a size that is not a number draws nothing too.
	if (!(Size.X > MinSide) || !(Size.Y > MinSide))
	{
		return LayerId;
	}
	const float Side = FMath::Min(Size.X, Size.Y);
	const FPellmoorNeedsTheme& ActiveTheme = GetThemeRef();
	const float Radius = FMath::Min(CornerShareOfPanel * ActiveTheme.PanelCornerRadius, 0.5f * Side);
	const float BorderWidth = FMath::Max(BorderShare * Side, MinBorderWidth);
	// Less the border width, so that the inner corners run parallel to the outer ones.
	const float InnerRadius = FMath::Max(Radius - BorderWidth, MinInnerRadius);
	const FVector2D InnerPosition(BorderWidth, BorderWidth);
	const FVector2D InnerSize = Size - FVector2D(2.0f * BorderWidth, 2.0f * BorderWidth);
	const FLinearColor& Background = ActiveTheme.StatusBackgroundColor;

	// The border is a filled box over the whole frame; the inset boxes above it leave a rim of
	// BorderWidth uncovered.
	DrawRoundedBox(OutDrawElements, LayerId, AllottedGeometry, GetRoundedTexture(), FVector2D::ZeroVector, Size, FMath::Max(Radius, 0.0f), WithAlpha(FrameColor, FrameColor.A * BorderAlpha * Opacity));
	DrawRoundedBox(OutDrawElements, LayerId + 1, AllottedGeometry, GetRoundedTexture(), InnerPosition, InnerSize, InnerRadius, WithAlpha(Background, Background.A * FMath::Min(Background.A + BackgroundAlphaBoost, 1.0f) * Opacity));
	DrawRoundedBox(OutDrawElements, LayerId + 2, AllottedGeometry, GetRoundedTexture(), InnerPosition, InnerSize, InnerRadius, WithAlpha(FillColor, (FillRestAlpha + FillHighlightAlpha * Highlight) * Opacity));

	const int32 NextLayer = Texture ? PaintIcon(AllottedGeometry, OutDrawElements, LayerId + 3, Opacity) : LayerId + 3;
	// A NaN TimePercent fails this test and so draws no bar. Without an icon the bar starts at
	// LayerId + 3, with one at LayerId + 5.
	return TimePercent >= 0.0f ? PaintTimeBar(AllottedGeometry, OutDrawElements, NextLayer, Opacity, BorderWidth) : NextLayer;
}

int32 UPellmoorNeedsEffectFrame::PaintIcon(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity)
{
	using namespace PellmoorNeedsEffectFrame;
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	const float Side = FMath::Min(Size.X, Size.Y);
	const float IconSide = FMath::Clamp(IconScale, MinIconScale, MaxIconScale) * Side;
	const float Lift = TimePercent >= 0.0f ? IconLiftShare * Side : 0.0f;
	// Centred, then lifted clear of the time bar. In a 40 by 40 frame with IconScale 0.62 the icon
	// is 24.8 wide and starts at (7.6, 7.6), or (7.6, 6) with a bar.
	const FVector2D Corner(0.5f * Size.X - 0.5f * IconSide, 0.5f * Size.Y - 0.5f * IconSide - Lift);
	const FVector2D IconSize(IconSide, IconSide);
	if (IconSide > 0.0f)
	{
		// The shadow is the icon's own texture tinted black and moved by one unit, so it follows
		// the icon's outline.
		DrawTexturedBox(OutDrawElements, LayerId, AllottedGeometry, Texture, Corner + FVector2D(1.0f, 1.0f), IconSize, FLinearColor(0.0f, 0.0f, 0.0f, ShadowAlpha * Opacity));
		DrawTexturedBox(OutDrawElements, LayerId + 1, AllottedGeometry, Texture, Corner, IconSize, WithAlpha(IconTint, IconTint.A * Opacity));
	}
	return LayerId + 2;
}

int32 UPellmoorNeedsEffectFrame::PaintTimeBar(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity, float BorderWidth)
{
	using namespace PellmoorNeedsEffectFrame;
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	const float Side = FMath::Min(Size.X, Size.Y);
	const float Thickness = FMath::Max(TimeBarShare * Side, MinTimeBarThickness);
	// Measured up from the bottom edge. A 40 by 40 frame with a border of 1.8 gets a bar 3.2 thick
	// at (4.8, 32.5) and 30.4 long.
	const FVector2D Position(BorderWidth + BarSideGap, Size.Y - BorderWidth - Thickness - BarBottomGap);
	const float TrackWidth = Size.X - 2.0f * BorderWidth - 2.0f * BarSideGap;
	DrawRoundedBox(OutDrawElements, LayerId, AllottedGeometry, GetRoundedTexture(), Position, FVector2D(TrackWidth, Thickness), 0.5f * Thickness, FLinearColor(1.0f, 1.0f, 1.0f, TrackAlpha * Opacity));
	// Clamped so that a share above 1 cannot run past the track; 0.5 of a 30.4 track fills 15.2.
	const float FillWidth = FMath::Clamp(TimePercent, 0.0f, 1.0f) * TrackWidth;
	if (!(FillWidth > MinFillWidth))
	{
		// Only the track was drawn, so just one layer is used up.
		return LayerId + 1;
	}
	DrawRoundedBox(OutDrawElements, LayerId + 1, AllottedGeometry, GetRoundedTexture(), Position, FVector2D(FillWidth, Thickness), 0.5f * Thickness, WithAlpha(FrameColor, FrameColor.A * Opacity));
	return LayerId + 2;
}
