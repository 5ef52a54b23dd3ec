/*
 * Bridges a UMG widget and the Slate leaf that draws it. RebuildWidget fetches the shared textures
 * and creates the canvas; from then on Slate asks the canvas for size and paint, and the canvas
 * passes both to its owner's virtual methods. Derived widgets paint through the two box helpers,
 * which share one mutable Brush and so must fill it in before each element.
 */
#include "Widgets/PellmoorNeedsPaintWidgets.h"

#include "Rendering/DrawElements.h"
#include "Widgets/PellmoorNeedsActiveTheme.h"
#include "Widgets/PellmoorNeedsIcons.h"

namespace PellmoorNeedsPaint
{
	/** Below this alpha a box is not drawn. */
	constexpr float MinVisibleAlpha = 0.001f;

	const FBox2D WholeTexture(FVector2D(0.0f, 0.0f), FVector2D(1.0f, 1.0f));

	/** Each quarter of the texture is one corner; the middle row and column are its centre line. */
	constexpr float SliceUVs[4] = {0.0f, 0.5f, 0.5f, 1.0f};
}

// ---- UPellmoorNeedsPaintWidget

UPellmoorNeedsPaintWidget::UPellmoorNeedsPaintWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Visibility = ESlateVisibility::HitTestInvisible;
}

void UPellmoorNeedsPaintWidget::SetTheme(const FPellmoorNeedsTheme& NewTheme)
{
	Theme = NewTheme;
	bOverrideTheme = true;
}

int32 UPellmoorNeedsPaintWidget::PaintContent(const FGeometry&, FSlateWindowElementList&, int32 LayerId, float)
{
	return LayerId;
}

FVector2D UPellmoorNeedsPaintWidget::GetDesiredPaintSize() const
{
	return FVector2D(32.0f, 32.0f);
}

const FPellmoorNeedsTheme& UPellmoorNeedsPaintWidget::GetThemeRef() const
{
	return PellmoorNeedsActiveTheme(bOverrideTheme, Theme);
}

TSharedRef<SWidget> UPellmoorNeedsPaintWidget::RebuildWidget()
{
	RoundedTexture = FPellmoorNeedsIcons::GetDiscEdgeTexture();
	GlowTexture = FPellmoorNeedsIcons::GetGlowTexture();
	Brush = FSlateBrush();
	// The box helpers set the texture, UV region and size for each draw but rely on this draw type
	// staying in place.
	Brush.DrawAs = ESlateBrushDrawType::Image;
	Canvas = SNew(SPellmoorNeedsCanvas, this);
	return Canvas.ToSharedRef();
}

void UPellmoorNeedsPaintWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	Canvas.Reset();
}

void UPellmoorNeedsPaintWidget::DrawRoundedBox(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, UTexture2D* Texture, const FVector2D& Position, const FVector2D& Size, float CornerRadius, const FLinearColor& Color)
{
	// Written as negated comparisons so that a size or alpha that is not a number is refused too.
	if (!Texture || !(Size.X > 0.0f) || !(Size.Y > 0.0f) || !(Color.A > PellmoorNeedsPaint::MinVisibleAlpha))
	{
		return;
	}
	// A radius that is not a number fails the comparison and becomes 0. The cut to half the
	// shorter side keeps opposite corners from overlapping: a 100 by 20 box with radius 30 uses
	// 10, giving X cuts at 0, 10, 90 and 100.
	const float Radius = CornerRadius >= 0.0f ? FMath::Min(CornerRadius, FMath::Min(Size.X, Size.Y) * 0.5f) : 0.0f;
	const float Xs[4] = {0.0f, Radius, Size.X - Radius, Size.X};
	const float Ys[4] = {0.0f, Radius, Size.Y - Radius, Size.Y};
	const float* const UVs = PellmoorNeedsPaint::SliceUVs;

	Brush.SetResourceObject(Texture);
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const float Height = Ys[Row + 1] - Ys[Row];
		// Empty patches are skipped. In the 100 by 20 example the middle row has no height, so six
		// patches are drawn; with radius 0 only the centre patch remains, sampling the middle of
		// the texture.
		if (!(Height > 0.0f))
		{
			continue;
		}
		for (int32 Column = 0; Column < 3; ++Column)
		{
			const float Width = Xs[Column + 1] - Xs[Column];
			if (!(Width > 0.0f))
			{
				continue;
			}
			Brush.SetUVRegion(FBox2D(FVector2D(UVs[Column], UVs[Row]), FVector2D(UVs[Column + 1], UVs[Row + 1])));
			Brush.ImageSize = FVector2D(Width, Height);
			// The patches meet edge to edge without overlapping, so all can share one layer and a
			// translucent colour is not blended twice.
			FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(Position + FVector2D(Xs[Column], Ys[Row]), FVector2D(Width, Height)), &Brush, ESlateDrawEffect::None, Color);
		}
	}
	// Leaves the shared brush showing the whole texture instead of the last patch's corner.
	Brush.SetUVRegion(PellmoorNeedsPaint::WholeTexture);
}

void UPellmoorNeedsPaintWidget::DrawTexturedBox(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, UTexture2D* Texture, const FVector2D& Position, const FVector2D& Size, const FLinearColor& Color)
{
	if (!Texture || !(Size.X > 0.0f) || !(Size.Y > 0.0f) || !(Color.A > PellmoorNeedsPaint::MinVisibleAlpha))
	{
		return;
	}
	Brush.SetResourceObject(Texture);
	Brush.SetUVRegion(PellmoorNeedsPaint::WholeTexture);
	Brush.ImageSize = Size;
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(Position, Size), &Brush, ESlateDrawEffect::None, Color);
}

// ---- SPellmoorNeedsCanvas

void SPellmoorNeedsCanvas::Construct(const FArguments&, UPellmoorNeedsPaintWidget* InOwner)
{
	Owner = InOwner;
	SetCanTick(false);
}

int32 SPellmoorNeedsCanvas::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool) const
{
	UPellmoorNeedsPaintWidget* const PaintWidget = Owner.Get();
	if (!PaintWidget)
	{
		return LayerId;
	}
	// Only the alpha of the inherited tint is handed on; its colour does not affect the painting.
	return PaintWidget->PaintContent(AllottedGeometry, OutDrawElements, LayerId, InWidgetStyle.GetColorAndOpacityTint().A);
}

FVector2D SPellmoorNeedsCanvas::ComputeDesiredSize(float) const
{
	const UPellmoorNeedsPaintWidget* const PaintWidget = Owner.Get();
	return PaintWidget ? PaintWidget->GetDesiredPaintSize() : FVector2D::ZeroVector;
}

bool SPellmoorNeedsCanvas::ComputeVolatility() const
{
	// Setters such as SetTheme do not invalidate the canvas, so a cached paint could keep showing
	// old values.
	return true;
}
