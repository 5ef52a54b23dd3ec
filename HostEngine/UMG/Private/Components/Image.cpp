/*
 * Keeps a brush and a tint and shows them through an SImage. Setters store the value and forward
 * it when the image exists; otherwise SynchronizeProperties sends both after TakeWidget has built
 * it.
 */
#include "Components/Image.h"
#include "Engine/Texture2D.h"
#include "Widgets/Images/SImage.h"

UImage::UImage(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UImage::SetColorAndOpacity(FLinearColor InColorAndOpacity)
{
	ColorAndOpacity = InColorAndOpacity;
	if (MyImage)
	{
		MyImage->SetColorAndOpacity(FSlateColor(ColorAndOpacity));
	}
}

void UImage::SetOpacity(float InOpacity)
{
	FLinearColor Color = ColorAndOpacity;
	Color.A = InOpacity;
	SetColorAndOpacity(Color);
}

void UImage::SetBrush(const FSlateBrush& InBrush)
{
	Brush = InBrush;
	if (MyImage)
	{
		MyImage->SetImage(Brush);
	}
}

// Works on a copy of the current brush, so its other settings carry over. With bMatchSize a 256 by
// 64 texture gives ImageSize (256, 64); a null texture leaves the size unchanged.
void UImage::SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize)
{
	FSlateBrush NewBrush = Brush;
	NewBrush.SetResourceObject(Texture);
	NewBrush.SetUVRegion(FBox2D(ForceInit));
	if (Texture && bMatchSize)
	{
		NewBrush.ImageSize = FVector2D((float)Texture->GetSizeX(), (float)Texture->GetSizeY());
	}
	SetBrush(NewBrush);
}

void UImage::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	if (MyImage)
	{
		MyImage->SetImage(Brush);
		MyImage->SetColorAndOpacity(FSlateColor(ColorAndOpacity));
	}
}

void UImage::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyImage.Reset();
}

TSharedRef<SWidget> UImage::RebuildWidget()
{
	MyImage = SNew(SImage);
	return MyImage.ToSharedRef();
}
