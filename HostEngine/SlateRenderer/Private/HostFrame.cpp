/*
 * Stores the frame as rows of four-byte RGBA pixels; reads outside it return transparent black.
 */
#include "HostFrame.h"

namespace HostFrame
{
	// Keeps the byte count within int32: 16384 * 16384 * 4 is 2^30.
	constexpr int32 MaxSide = 16384;
}

void FHostFrame::Resize(int32 InWidth, int32 InHeight)
{
	// One bad side empties the whole frame: 0 x 100 and 20000 x 100 both become 0 x 0.
	const bool bValid = InWidth > 0 && InHeight > 0 && InWidth <= HostFrame::MaxSide && InHeight <= HostFrame::MaxSide;
	Width = bValid ? InWidth : 0;
	Height = bValid ? InHeight : 0;
	Pixels.SetNum(Width * Height * 4);
}

void FHostFrame::Clear(const FColor& Color)
{
	uint8* Pixel = Pixels.GetData();
	for (int32 Index = 0; Index < Width * Height; ++Index, Pixel += 4)
	{
		Pixel[0] = Color.R;
		Pixel[1] = Color.G;
		Pixel[2] = Color.B;
		Pixel[3] = Color.A;
	}
}

FColor FHostFrame::GetPixel(int32 X, int32 Y) const
{
	if (X < 0 || Y < 0 || X >= Width || Y >= Height)
	{
		return FColor(0, 0, 0, 0);
	}
	const uint8* Pixel = Pixels.GetData() + ((int64)Y * Width + X) * 4;
	return FColor(Pixel[0], Pixel[1], Pixel[2], Pixel[3]);
}
