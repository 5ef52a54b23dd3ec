#pragma once

#include "CoreMinimal.h"

// An 8-bit RGBA image the renderer draws into; rows top to bottom, 4 bytes per pixel in R, G, B, A order.
class HOSTSLATERENDERER_API FHostFrame
{
public:
	FHostFrame() = default;
	FHostFrame(int32 InWidth, int32 InHeight) { Resize(InWidth, InHeight); }

	// Sizes that are not positive (or too large) give an empty frame.
	void Resize(int32 InWidth, int32 InHeight);

	// Fills the frame with one colour (the colour is taken as it stands: gamma-encoded bytes).
	void Clear(const FColor& Color);

	int32 GetWidth() const { return Width; }
	int32 GetHeight() const { return Height; }
	uint8* GetData() { return Pixels.GetData(); }
	const uint8* GetData() const { return Pixels.GetData(); }

	// The pixel at (X, Y); transparent black outside the frame.
	FColor GetPixel(int32 X, int32 Y) const;

	// All pixels, rows from the top; what a PNG writer takes.
	const TArray<uint8>& GetPixels() const { return Pixels; }

private:
	int32 Width = 0;
	int32 Height = 0;
	TArray<uint8> Pixels;
};
