/*
 * Records boxes and runs of text as elements of a window's draw list. Elements are reused with
 * their old contents, so each Make function takes one, has Init overwrite the shared fields, and
 * then sets or clears the brush and text itself. Calls that would draw nothing return before
 * taking an element.
 */
#include "Rendering/DrawElements.h"

namespace DrawElements
{
	// Room for a line of this many characters in every element: a frame whose elements come in another order than
	// the last one (a box where a text was) then finds room in whichever element a text lands.
	constexpr int32 TextCapacity = 64;
	constexpr int32 MinElementCapacity = 256;
}

// The element may still hold values from an earlier use, which the caller must overwrite. The
// reference is good only until the next call, since growing the array can move its elements.
FSlateDrawElement& FSlateWindowElementList::AddUninitialized()
{
	if (NumElements == Elements.Num())
	{
		// Grown in steps, so that frames of about the same size allocate nothing.
		Elements.Reserve(FMath::Max(DrawElements::MinElementCapacity, 2 * Elements.Num()));
		Elements.AddDefaulted();
	}
	return Elements[NumElements++];
}

FSlateDrawElement::FSlateDrawElement()
{
	Text.Reserve(DrawElements::TextCapacity);
}

void FSlateDrawElement::Init(EElementType InType, uint32 InLayer, const FPaintGeometry& PaintGeometry, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	ElementType = InType;
	// A negative layer converted to uint32 by the caller becomes huge and ends up at MAX_int32: -1
	// arrives as 4294967295.
	Layer = (int32)FMath::Min<uint32>(InLayer, (uint32)MAX_int32);
	Position = PaintGeometry.DrawPosition;
	Size = PaintGeometry.DrawSize;
	LocalSize = PaintGeometry.GetLocalSize();
	Scale = PaintGeometry.DrawScale;
	DrawEffects = InDrawEffects;
	Tint = InTint;
}

void FSlateDrawElement::MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	if (!InBrush || InBrush->DrawAs == ESlateBrushDrawType::NoDrawType)
	{
		return;
	}
	FSlateDrawElement& Element = ElementList.AddUninitialized();
	Element.Init(ET_Box, InLayer, PaintGeometry, InDrawEffects, InTint);
	// The brush is copied, so the caller's brush need not outlive the list. FontInfo is not
	// touched, so it has meaning for text elements only.
	Element.Brush = *InBrush;
	// Reset empties the string but keeps its storage for the next text that lands in this element.
	Element.Text.Reset();
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	MakeText(ElementList, InLayer, PaintGeometry, InText, 0, InText.Len(), InFontInfo, InDrawEffects, InTint);
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FText& InText, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	MakeText(ElementList, InLayer, PaintGeometry, InText.ToString(), InFontInfo, InDrawEffects, InTint);
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText, const int32 StartIndex, const int32 EndIndex, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	const int32 Start = FMath::Clamp(StartIndex, 0, InText.Len());
	// The end is clamped to no less than the start. For "Hello", the range 3 to 99 becomes 3 to 5
	// and draws two characters, while 4 to 1 becomes empty.
	const int32 End = FMath::Clamp(EndIndex, Start, InText.Len());
	if (End == Start)
	{
		return;
	}
	FSlateDrawElement& Element = ElementList.AddUninitialized();
	Element.Init(ET_Text, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Text.Reset();
	Element.Text.AppendChars(*InText + Start, End - Start);
	Element.FontInfo = InFontInfo;
	// Clears the brush a box may have left in this element.
	Element.Brush = FSlateBrush();
}
