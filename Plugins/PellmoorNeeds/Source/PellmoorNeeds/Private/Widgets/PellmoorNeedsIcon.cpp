/*
 * Paints the glow, shadow and icon on three successive layers, all centred in the widget and sized
 * from its shorter side.
 */
#include "Widgets/PellmoorNeedsIcon.h"

UPellmoorNeedsIcon::UPellmoorNeedsIcon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

int32 UPellmoorNeedsIcon::PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity)
{
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	const float Side = FMath::Min(Size.X, Size.Y);
	// Written as a negation so that a NaN side is turned away too.
	if (!(Side > 1.0f))
	{
		return LayerId;
	}
	if (GlowColor.A > 0.01f)
	{
		// For a side of 24 the margin is 10.8 and the glow 39.6 wide, starting at -7.8, so it
		// reaches past the widget's bounds.
		const float Margin = 0.45f * Side;
		const FVector2D GlowCorner(0.5f * Size.X - 0.375f * Side - Margin, 0.5f * Size.Y - 0.375f * Side - Margin);
		const float GlowSide = 0.75f * Side + 2.0f * Margin;
		DrawRoundedBox(OutDrawElements, LayerId, AllottedGeometry, GetGlowTexture(), GlowCorner, FVector2D(GlowSide, GlowSide), 2.0f * Margin, FLinearColor(GlowColor.R, GlowColor.G, GlowColor.B, GlowColor.A * Opacity));
	}
	const float IconSide = Side * IconScale;
	if (IconSide > 0.0f)
	{
		const FVector2D Corner(0.5f * (Size.X - IconSide), 0.5f * (Size.Y - IconSide));
		const FVector2D IconSize(IconSide, IconSide);
		DrawTexturedBox(OutDrawElements, LayerId + 1, AllottedGeometry, Texture, Corner + FVector2D(1.0f, 1.0f), IconSize, FLinearColor(0.0f, 0.0f, 0.0f, Tint.A * 0.45f * Opacity));
		DrawTexturedBox(OutDrawElements, LayerId + 2, AllottedGeometry, Texture, Corner, IconSize, FLinearColor(Tint.R, Tint.G, Tint.B, Tint.A * Opacity));
	}
	// Reserves all three layers even when the glow or icon was skipped, so later content stays
	// above.
	return LayerId + 3;
}
