#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/PaintGeometry.h"
#include "Rendering/RenderingCommon.h"
#include "Styling/SlateBrush.h"

class FSlateWindowElementList;

// One thing to draw: a box or a line of text, on a layer, at a window-space place. An element owns copies of what it
// draws, so the brush, text and font it was made from may change as soon as the Make call returns.
class SLATECORE_API FSlateDrawElement
{
public:
	enum EElementType
	{
		ET_Box,
		ET_Text,
	};

	// With room for a line of text, so that an element list reused frame after frame seldom grows a text.
	FSlateDrawElement();

	// A box drawing Brush, tinted with InTint (the brush's own tint is the caller's to apply, as the engine's image
	// widget does). Nothing is added for a null brush or one whose DrawAs is NoDrawType.
	static void MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);

	// One line of text whose top-left corner is the paint geometry's position. Nothing is added for empty text.
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FText& InText, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);

	// The characters [StartIndex, EndIndex) of InText.
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText, const int32 StartIndex, const int32 EndIndex, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);

	EElementType GetElementType() const { return ElementType; }
	int32 GetLayer() const { return Layer; }

	// Window-space top-left corner and size of the element, and the scale from Slate units to pixels.
	const FVector2D& GetPosition() const { return Position; }
	const FVector2D& GetSize() const { return Size; }
	const FVector2D& GetLocalSize() const { return LocalSize; }
	float GetScale() const { return Scale; }
	ESlateDrawEffect GetDrawEffects() const { return DrawEffects; }
	const FLinearColor& GetTint() const { return Tint; }

	// The box's copy of its brush.
	const FSlateBrush& GetBrush() const { return Brush; }

	// The text element's characters and font.
	const FString& GetText() const { return Text; }
	const FSlateFontInfo& GetFontInfo() const { return FontInfo; }

private:
	void Init(EElementType InType, uint32 InLayer, const FPaintGeometry& PaintGeometry, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint);

	EElementType ElementType = ET_Box;
	int32 Layer = 0;
	FVector2D Position;
	FVector2D Size;
	FVector2D LocalSize;
	float Scale = 1.0f;
	ESlateDrawEffect DrawEffects = ESlateDrawEffect::None;
	FLinearColor Tint = FLinearColor::White;
	FSlateBrush Brush;
	FString Text;
	FSlateFontInfo FontInfo;
};

// The draw elements of one window for one frame, in submission order. Resetting keeps the storage of every element
// (their text buffers included), so a frame that draws no more than an earlier one allocates nothing.
class SLATECORE_API FSlateWindowElementList
{
public:
	FSlateWindowElementList() = default;
	FSlateWindowElementList(const FSlateWindowElementList&) = delete;
	FSlateWindowElementList& operator=(const FSlateWindowElementList&) = delete;

	// A slot for a new element, reused from an earlier frame when there is one.
	FSlateDrawElement& AddUninitialized();

	void ResetElementList() { NumElements = 0; }
	void Reset() { ResetElementList(); }

	int32 Num() const { return NumElements; }
	const FSlateDrawElement& operator[](int32 Index) const { check(Index >= 0 && Index < NumElements); return Elements[Index]; }
	const FSlateDrawElement* begin() const { return Elements.GetData(); }
	const FSlateDrawElement* end() const { return Elements.GetData() + NumElements; }

private:
	TArray<FSlateDrawElement> Elements;
	int32 NumElements = 0;
};
